-- The three reels of the game screen and the button that spins them. A spin asks the game server where to stop;
-- the reels land there one after the other, and the button comes back once the last one has stopped.
local Connection = require("Game.Connection")
local Strips = require("Reels")

local SlotReels = {}

local kTemplate = "UI/Game/ReelBoard.prefab"
local kStopGap = 0.3  -- Seconds between the stops of neighbouring reels.

local reels = {}
local button
local online = false
local stops      -- The server's stops while the reels are told them one by one.
local untilNext  -- Seconds until the next reel is told.
local told, landed = 0, 0

local function Part(board, path, type)
  return board.transform:Find(path):GetComponent(typeof(type))
end

-- The symbol that a reel shows on its middle row, read from its images.
local function MiddleSymbol(reel)
  local row = reel:Calculate_pos_y(reel.middle)
  for _, symbol in pairs(reel.symbols) do
    if math.abs(symbol.transform.localPosition.y - row) < 1 then
      for id, sprite in pairs(reel.config.Sprites) do
        if sprite == symbol.image.sprite then
          return Strips.symbols[id]
        end
      end
    end
  end
  return "nothing"
end

local function Landed()
  landed = landed + 1
  if landed < #reels then
    return
  end
  local shown, wanted = {}, {}
  for index, reel in ipairs(reels) do
    shown[index] = MiddleSymbol(reel)
    wanted[index] = Strips[index][stops[index]]
  end
  print(string.format("sample game: reels stopped at %s showing %s, the strips say %s", table.concat(stops, ","),
                      table.concat(shown, ","), table.concat(wanted, ",")))
  stops = nil
  button.interactable = online
end

-- What the spin button does. True when it set the reels going.
function SlotReels.Spin()
  if stops or reels[1].isSpinning or not Connection.Send({cmd = "spin"}) then
    return false
  end
  button.interactable = false
  landed = 0
  for _, reel in ipairs(reels) do
    reel:StartSpin()
  end
  return true
end

function SlotReels.Show(screen)
  local request = CS.AssetBundles.AssetBundleManager.Instance:LoadAsset(kTemplate, typeof(CS.Engine.SceneObject))
  local board = CS.Engine.SceneObject.Instantiate(request.asset, screen.transform)
  board.name = "ReelBoard"
  local ids = {}
  for id, name in ipairs(Strips.symbols) do
    ids[name] = id - 1
  end
  for index = 1, 3 do
    local reel = Part(board, "window/reel" .. index, CS.CommonReel)
    local strip = {}
    for stop = 0, #Strips[index] do
      strip[stop + 1] = ids[Strips[index][stop]]
    end
    reel:Init(reel.transform.rect.height, strip, 0, Landed)
    reels[index] = reel
  end
  button = Part(board, "btnSpin", CS.Engine.Button)
  Part(board, "btnSpin/label", CS.Engine.Text).text = Words("game_spin")
  button.onClick:Add(SlotReels.Spin)
  button.interactable = false
end

function SlotReels.SetOnline(connected)
  online = connected
  button.interactable = connected and not reels[1].isSpinning
end

-- The server's answer to a spin: a stop for each reel, counted from 0.
function SlotReels.ShowMessage(message)
  if message.cmd == "spin" and not stops and reels[1].isSpinning then
    stops = {}
    for index = 1, #reels do
      stops[index] = math.tointeger(message.stops[index]) or 0
    end
    told, untilNext = 0, 0
  end
end

function SlotReels.Update(deltaTime)
  if not untilNext then
    return
  end
  untilNext = untilNext - deltaTime
  if untilNext <= 0 then
    told = told + 1
    reels[told]:StopSpin(stops[told])
    untilNext = told < #reels and kStopGap or nil
  end
end

return SlotReels
