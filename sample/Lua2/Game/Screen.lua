-- The game's one screen: its title, three reels and the button that spins them, what the server last said, a button
-- that says hello to the server, buttons that buy coins and watch an ad for them, and the pay table.
local Ads = require("Game.Ads")
local Connection = require("Game.Connection")
local PayTable = require("Game.PayTable")
local Shop = require("Game.Shop")
local SlotReels = require("Game.SlotReels")

local Screen = {}

local kTemplate = "UI/Game/GameScreen.prefab"
local view

local function Part(path, type)
  return view.transform:Find(path):GetComponent(typeof(type))
end

local function SetText(path, text)
  Part(path, CS.Engine.Text).text = text
end

function Screen.Show()
  local request = CS.AssetBundles.AssetBundleManager.Instance:LoadAsset(kTemplate, typeof(CS.Engine.SceneObject))
  local layers = CS.Engine.SceneObject.Find("UIRoot/Layers")
  -- A relaunch starts the game afresh in the same scene: the screen of the game before goes with it.
  local earlier = CS.Engine.SceneObject.Find("UIRoot/Layers/GameScreen")
  if earlier then
    earlier:Destroy()
  end
  view = CS.Engine.SceneObject.Instantiate(request.asset, layers and layers.transform)
  view.name = "GameScreen"
  Part("btnHello", CS.Engine.Button).onClick:Add(function()
    Connection.Send({cmd = "hello"})
  end)
  Part("btnShop", CS.Engine.Button).onClick:Add(Shop.Buy)
  Part("btnAd", CS.Engine.Button).onClick:Add(Ads.Watch)
  SlotReels.Show(view)
  PayTable.Show(view)
end

local kStateWords = {
  connecting = "game_connecting",
  connected = "game_connected",
  offline = "game_offline",
  closed = "game_closed",
}

function Screen.ShowState(state)
  SetText("panel/message", Words(kStateWords[state]))
  Part("btnHello", CS.Engine.Button).interactable = state == "connected"
  SlotReels.SetOnline(state == "connected")
end

function Screen.ShowMessage(message)
  SlotReels.ShowMessage(message)
  if message.cmd == "hello" then
    SetText("panel/message", Words("game_reply", message.text))
  end
end

function Screen.ShowBought(coins)
  SetText("panel/message", Words("game_bought", coins))
end

function Screen.ShowEarned(amount, kind)
  SetText("panel/message", Words("game_earned", string.format("%g %s", amount, kind)))
end

function Screen.ShowShopFailed(code)
  SetText("panel/message", Words("game_shop_failed", code))
end

function Screen.ShowAdFailed()
  SetText("panel/message", Words("game_ad_failed"))
end

return Screen
