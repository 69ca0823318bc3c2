-- The sample game: it hides the launch screen, shows its own, talks to its server, and opens its shop and its ads.
local Ads = require("Game.Ads")
local BonusWheel = require("Game.BonusWheel")
local Connection = require("Game.Connection")
local Keys = require("Game.Keys")
local Screen = require("Game.Screen")
local Shop = require("Game.Shop")
local SlotReels = require("Game.SlotReels")

GameMain = {}

function GameMain.Start()
  print("sample game: starting in " .. CS.LocalizationManager.Instance:GetLocalZone())
  CS.AssetBundles.LaunchUI.Instance:Dispose()
  Screen.Show()
  BonusWheel.Show(CS.Engine.SceneObject.Find("GameScreen"))
  Keys.Open()
  Connection.onState = Screen.ShowState
  Connection.onMessage = Screen.ShowMessage
  Connection.Open()
  Shop.onBought = Screen.ShowBought
  Shop.onFailed = Screen.ShowShopFailed
  Shop.Open()
  Ads.onEarned = Screen.ShowEarned
  Ads.onFailed = Screen.ShowAdFailed
  Ads.Open()
end

function GameMain.Update(deltaTime)
  Connection.Update(deltaTime)
  SlotReels.Update(deltaTime)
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
