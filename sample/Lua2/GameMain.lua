-- The sample game: it hides the launch screen, shows its own, and talks to its server.
local Connection = require("Game.Connection")
local Screen = require("Game.Screen")

GameMain = {}

function GameMain.Start()
  print("sample game: starting in " .. CS.LocalizationManager.Instance:GetLocalZone())
  CS.AssetBundles.LaunchUI.Instance:Dispose()
  Screen.Show()
  Connection.onState = Screen.ShowState
  Connection.onMessage = Screen.ShowMessage
  Connection.Open()
end

function GameMain.Update(deltaTime)
  Connection.Update(deltaTime)
end

function GameMain.OnApplicationPause(paused)
  Connection.SetPaused(paused)
end

function GameMain.OnApplicationQuit()
  Connection.Close()
end

function GameMain.OnClickEscape()
  CS.SDKManager.Instance:QuitApp()
end
