-- Play without touching the screen. Space or Enter, or the gamepad's North button or Start, spins the reels, or the
-- bonus wheel while it is open; B, or the gamepad's West button, opens and closes the wheel. A gamepad's left stick
-- and South button move and press the on-screen pointer, which the shell gives it.
local BonusWheel = require("Game.BonusWheel")
local SlotReels = require("Game.SlotReels")

local Keys = {}

local kSpin = {space = true, enter = true, buttonNorth = true, start = true}
local kWheel = {b = true, buttonWest = true}

local function Changed(_, control, phase)
  if phase ~= "Down" then
    return
  end
  if kSpin[control] then
    if BonusWheel.IsOpen() then
      BonusWheel.Spin()
    else
      SlotReels.Spin()
    end
  elseif kWheel[control] then
    BonusWheel.Open(not BonusWheel.IsOpen())
  end
end

function Keys.Open()
  local Input = CS.Pavex.UI.DeviceInput
  Input.Initialize(CS.Engine.SceneObject.Find("EventSystem"))
  local input = CS.Engine.SceneObject.Find("EventSystem"):GetComponent(typeof(Input))
  input.ButtonChanged:Add(Changed)
end

return Keys
