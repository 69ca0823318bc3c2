-- The game's one screen: its title, what the server last said, and a button that says hello to the server.
local Connection = require("Game.Connection")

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
  view = CS.Engine.SceneObject.Instantiate(request.asset, layers and layers.transform)
  view.name = "GameScreen"
  SetText("title", Words("game_title"))
  SetText("btnHello/label", Words("game_hello"))
  SetText("status", Words("game_language"))
  Part("btnHello", CS.Engine.Button).onClick:Add(function()
    Connection.Send({cmd = "hello"})
  end)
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
end

function Screen.ShowMessage(message)
  if message.cmd == "hello" then
    SetText("panel/message", Words("game_reply", message.text))
  end
end

return Screen
