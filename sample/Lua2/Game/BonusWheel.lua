-- The bonus wheel of the game screen: a button in its corner opens it over the screen, where a spin button turns it
-- to a prize drawn at random. The wheel says when it has stopped, and the prize under its pointer is shown.
local BonusWheel = {}

local kTemplate = "UI/Game/BonusWheel.prefab"
local kPrizes = {500, 100, 2000, 250, 750, 150, 1000, 300}  -- Coins, anticlockwise from the top of the wheel.

local root, popup, wheel, spinButton, result
local drawn  -- The prize of the spin under way.

local function Part(path, type)
  return root.transform:Find(path):GetComponent(typeof(type))
end

-- The prize under the pointer, from the wheel's angle: prize k sits k - 1 eighths of a turn clockwise of 0.
local function PrizeShown()
  local eighths = math.floor((360 - wheel.transform.localEulerAngles.z) / 45 + 0.5) % 8
  return eighths + 1
end

local function Stopped()
  local shown = PrizeShown()
  print(string.format("sample game: the bonus wheel stopped on prize %d of %d coins (drawn: %d)", shown,
                      kPrizes[shown], drawn))
  result.text = Words("game_bonus_won", kPrizes[shown])
  drawn = nil
  spinButton.interactable = true
end

function BonusWheel.Spin()
  if drawn then
    return false
  end
  drawn = math.random(#kPrizes)
  spinButton.interactable = false
  result.text = ""
  wheel:StartSpinFix(drawn)
  return true
end

-- Whether the wheel is open over the game screen.
function BonusWheel.IsOpen()
  return popup.activeSelf
end

function BonusWheel.Open(open)
  if drawn and not open then
    wheel:StopToTargetAngle(drawn)
  end
  popup:SetActive(open)
end

function BonusWheel.Show(screen)
  local request = CS.AssetBundles.AssetBundleManager.Instance:LoadAsset(kTemplate, typeof(CS.Engine.SceneObject))
  root = CS.Engine.SceneObject.Instantiate(request.asset, screen.transform)
  root.name = "BonusWheel"
  popup = root.transform:Find("popup").sceneObject
  wheel = Part("popup/wheel", CS.Pavex.BonusWheel)
  spinButton = Part("popup/btnSpin", CS.Engine.Button)
  result = Part("popup/result", CS.Engine.Text)
  for index, coins in ipairs(kPrizes) do
    Part("popup/wheel/prize" .. index, CS.Engine.Text).text = tostring(coins)
  end
  Part("btnBonus/label", CS.Engine.Text).text = Words("game_bonus")
  Part("popup/caption", CS.Engine.Text).text = Words("game_bonus_title")
  Part("popup/btnSpin/label", CS.Engine.Text).text = Words("game_bonus_spin")
  result.text = Words("game_bonus_hint")
  wheel.onReelStop:Add(Stopped)
  spinButton.onClick:Add(BonusWheel.Spin)
  Part("btnBonus", CS.Engine.Button).onClick:Add(function() BonusWheel.Open(true) end)
  Part("popup/btnClose", CS.Engine.Button).onClick:Add(function() BonusWheel.Open(false) end)
end

return BonusWheel
