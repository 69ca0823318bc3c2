#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/system/time.h"
#include "lua_game_fixture.h"
#include "shell/facade/sdk_manager.h"
#include "shell/net/network_manager.h"
#include "shell/scripting/device_input_hooks.h"
#include "support/tcp_peer.h"

namespace shell {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(LuaGameTest, PackedContentBootsTheGameFromItsScriptFoldersAndTicksIt) {
  Put("Lua2/GameMain.lua", R"lua(
    local reel, bonus, shared = require("Reel"), require("Slots.Bonus"), require("Shared")
    Update = function() ticks.late_comer = true end  -- Too late: the host has read the globals.
    GameMain = NewGameMain()
    function GameMain.Start() note("start", reel, bonus, shared) end)lua");
  Put("Lua2/Shared.lua", "return 'shared from Lua2'");
  Put("Lua2T1/Reel.lua", "return 'reel from Lua2T1'");
  Put("Lua2T2/Slots/Bonus.lua", "return 'bonus from Lua2T2'");
  Put("Lua2T3/Shared.lua", "return 'shared from Lua2T3'");
  Boot();
  EXPECT_THAT(Trace(), ElementsAre("main", "start reel from Lua2T1 bonus from Lua2T2 shared from Lua2"));
  Step();
  EXPECT_TRUE(LuaManager::Instance().HasGameStart());
  EXPECT_EQ(Eval<bool>("CS.LuaManager.Instance.HasGameStart"), true);

  engine::Time::SetTimeScale(0.5F);
  Step(3, 0.05);
  EXPECT_EQ(Game<int>("ticks.update"), 4);
  EXPECT_EQ(Game<int>("ticks.late"), 4);
  EXPECT_FLOAT_EQ(Game<float>("ticks.delta"), 0.025F);
  EXPECT_FLOAT_EQ(Game<float>("ticks.unscaled"), 0.05F);
  EXPECT_GT(Game<int>("ticks.fixed"), 0);
  EXPECT_FLOAT_EQ(Game<float>("ticks.step"), engine::Time::fixedDeltaTime());
  EXPECT_FALSE(Game<bool>("ticks.late_comer == true"));
  // Last, since waiting for the collector runs more frames.
  EXPECT_THAT(Collected("launch", 1),
              ElementsAre(HasSubstr(",step=1,last_login=0,login_type=1,msg=tovik_mgr_onstart,")));
}

TEST_F(LuaGameTest, EscapeAndTheAppsLifeReachGameMainOnlyOnceItHasStarted) {
  Put("Lua2/GameMain.lua", R"lua(
    GameMain = NewGameMain()
    function GameMain.Start() note("start") end
    function GameMain.OnClickEscape() note("escape", CS.Engine.Time.frameCount) end
    function GameMain.OnLevelWasLoaded() note("level") end
    function GameMain.OnApplicationQuit() note("quit") end
    function GameMain.OnApplicationPause(paused) note("pause", paused) end
    function GameMain.OnApplicationFocus(focused) note("focus", focused) end)lua");
  Pack();
  LuaManager& host = LuaManager::Instance();
  // Before the start, Escape goes nowhere, yet it counts for its frame.
  host.OnClickEscape();
  Lua("CS.LuaManager.Instance:OnClickEscape()");
  EXPECT_THAT(Trace(), testing::IsEmpty());

  Boot();
  escapeDown = true;
  Step();
  const int frame = engine::Time::frameCount();
  Lua("CS.LuaManager.Instance:OnClickEscape()");  // The same frame: ignored.
  escapeDown = false;
  Step();
  Lua("CS.LuaManager.Instance:OnClickEscape()");
  Lua("CS.Desktop.Device.Pause(true) CS.Desktop.Device.Focus(false)");
  Step();
  engine::Slot<engine::World>().LoadScene("Lobby", engine::LoadSceneMode::Single, [] {});
  Step();
  Quit();
  EXPECT_THAT(Trace(),
              ElementsAre("main", "start", "escape " + std::to_string(frame), "escape " + std::to_string(frame + 1),
                          "pause true", "focus false", "level", "quit"));
}

// The device's own Escape key, with nothing of the game's having touched the input.
TEST_F(LuaGameTest, TheKeyboardsEscapeReachesGameMain) {
  ConnectDeviceInput();
  Put("Lua2/GameMain.lua", R"lua(
    GameMain = NewGameMain()
    function GameMain.OnClickEscape() note("escape", CS.Engine.Time.frameCount) end)lua");
  Boot();
  Lua(R"(CS.Desktop.Device.Key("escape", true))");
  Step();
  const int frame = engine::Time::frameCount();
  Lua(R"(CS.Desktop.Device.Key("escape", false))");
  Step();
  Step();
  EXPECT_THAT(Trace(), ElementsAre("main", "escape " + std::to_string(frame)));
}

TEST_F(LuaGameTest, ScriptsAreFoundThroughTheMapAndAMissingOneFailsItsRequire) {
  Put("Lua2/GameMain.lua", R"lua(
    GameMain = NewGameMain()
    function GameMain.Start()
      local found, message = pcall(require, "Nowhere.Module")
      note(found, message:find("no script 'Nowhere.Module'", 1, true) ~= nil)
    end)lua");
  Boot();
  EXPECT_THAT(Trace(), ElementsAre("main", "false true"));
  std::string bundle;
  EXPECT_EQ(LuaManager::GetFixPathByRequire("Nowhere/Module", bundle), "Lua2/Nowhere/Module.lua.bytes");
  EXPECT_EQ(bundle, "lua2.assetbundle");
  EXPECT_EQ(LuaManager::GetFixPathByRequire("Common/Main", bundle), "Lua2/Common/Main.lua.bytes");
  EXPECT_EQ(LuaManager::GetFixPathByRequire("Empty", bundle), "Lua2T1/Empty.lua.bytes");
  EXPECT_EQ(bundle, "lua2t1.assetbundle");

  // The development loader reads plain files of the project, and is never registered.
  base::ReplaceFile(folders.packaged / "LuaScripts/Dev/Tool.lua", "return 'tool'");
  std::string name = "Dev.Tool";
  EXPECT_EQ(LuaManager::CustomEditorLoader(name), "return 'tool'");
  name = "Dev.Missing";
  EXPECT_EQ(LuaManager::CustomEditorLoader(name), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("[CustomEditorLoader] File Not Exists => "),
                                              HasSubstr("LuaScripts/Dev/Missing.lua"))));
}

TEST_F(LuaGameTest, ARestartFromLuaStartsAFreshGameAndLeavesTheOldCallbacksInert) {
  Put("Lua2/GameMain.lua", R"lua(
    generation = (CS.Engine.Preferences.GetInt("generation", 0)) + 1
    CS.Engine.Preferences.SetInt("generation", generation)
    GameMain = NewGameMain()
    function GameMain.Start()
      note("start", generation)
    end
    function GameMain.OnClickEscape()
      CS.LoggerHelper.Instance:RegisterCustomerLoggerError(function(text) note("handler", generation) end)
      CS.LuaManager.Instance:RestartLuaRuntime()
      note("after restart", generation)
    end)lua");
  Boot();
  const auto* updater = LuaManager::Instance().luaSideUpdater().get();
  Lua("CS.LuaManager.Instance:OnClickEscape()");
  // The first game's handler is still registered, and the restart itself logs nothing that reaches it.
  Lua("CS.Logger.LogError('after the restart')");
  Step(2);
  EXPECT_THAT(Trace(), ElementsAre("main", "start 1", "main", "start 2", "after restart 1"));
  EXPECT_EQ(LuaManager::Instance().luaSideUpdater().get(), updater);
  EXPECT_EQ(Game<int>("ticks.update"), 2) << "the new game's ticks are bound";
  EXPECT_TRUE(Eval<bool>("CS.LuaManager.Instance.HasGameStart"));
  EXPECT_THAT(Collected("launch", 2),
              ElementsAre(HasSubstr("msg=tovik_mgr_onstart"), HasSubstr("msg=tovik_mgr_restart")));
  TakeErrors();
}

TEST_F(LuaGameTest, ARestartClosesTheConnectionsOfTheOldGameAndTheNewOneConnectsAgain) {
  support::TcpServer server;
  Put("Lua2/GameMain.lua", base::ReplaceAll(R"lua(
    GameMain = NewGameMain()
    function GameMain.Start()
      local connection = CS.Pavex.NetworkManager.Instance:CreateConnection()
      connection:SetHostPort("127.0.0.1", PORT)
      connection:Connect()
    end
    function GameMain.OnClickEscape() CS.LuaManager.Instance:RestartLuaRuntime() end)lua",
                                            "PORT", std::to_string(server.port())));
  Boot();
  support::TcpPeer first = server.Accept();
  Lua("CS.LuaManager.Instance:OnClickEscape()");
  support::TcpPeer second = server.Accept();
  EXPECT_TRUE(first.WaitForClose());
  EXPECT_EQ(NetworkManager::Instance().socketList.size(), 1);
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

TEST_F(LuaGameTest, ATickThatFailsReachesTheScriptsHandlerOnEachTickAndStaysBound) {
  Put("Lua2/GameMain.lua", R"lua(
    GameMain = NewGameMain()
    reported = {}
    CS.LoggerHelper.Instance:RegisterCustomerLoggerError(function(text) reported[#reported + 1] = text end))lua");
  Boot();
  LuaManager::Instance().SafeDoString("ticks.jammed = true");
  Step(2, 0.05);
  const int count = Game<int>("#reported");
  for (int index = 1; index <= count; ++index) {
    const std::string text = Game<std::string>("reported[" + std::to_string(index) + "]");
    EXPECT_THAT(text, testing::MatchesRegex("Nimb lua(Side|Late|Fixed)Update\n------- error ------- "
                                            "\\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3}\\]: "
                                            "\n.*(update|late|fixed) jammed\n------- StackTrace -------\n.+"));
  }
  const std::string all = Game<std::string>("table.concat(reported)");
  for (const char* label : {"Nimb luaSideUpdate", "Nimb luaLateUpdate", "Nimb luaFixedUpdate"}) {
    EXPECT_THAT(all, HasSubstr(label));
  }
  EXPECT_GE(count, 6) << "each tick fails again";
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[LuaException]: ")));
}

TEST_F(LuaGameTest, ScriptsRunThroughTheHostWithoutRaisingAndADisposedHostDoesNothing) {
  Put("Lua2/GameMain.lua", "GameMain = NewGameMain() loads = (loads or 0) + 1");
  Boot();
  LuaManager& host = LuaManager::Instance();
  host.ReloadScript("GameMain");
  EXPECT_EQ(Game<int>("loads"), 2);
  // The name is a value: it is never pasted into a chunk.
  host.ReloadScript("GameMain') loads = 100 --");
  EXPECT_EQ(Game<int>("loads"), 2);
  host.SafeDoString("error('tilt')");
  EXPECT_THAT(TakeErrors(),
              Contains(AllOf(HasSubstr("tovik exception : chunk:1: tilt\n stack traceback:"), HasSubstr("Nimb: "))));

  host.SafeDoString("CS.LuaManager.Instance:Dispose()");
  EXPECT_FALSE(host.GetLuaEnv());
  EXPECT_FALSE(host.luaSideUpdater());
  host.SafeDoString("error('nobody hears this')");
  Lua("CS.LuaManager.Instance:OnClickEscape() CS.Desktop.Device.Pause(true)");
  Step(2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

TEST_F(LuaGameTest, ALuaErrorReachesTheCrashReporterTelemetryAndTheLog) {
  Put("Lua2/GameMain.lua", R"lua(
    GameMain = NewGameMain()
    function GameMain.OnApplicationFocus(focused) error('reel "7",\tjammed\nagain') end
    CS.LoggerHelper.Instance:RegisterCustomerLoggerError(function(text) heard = text end))lua");
  Boot();
  SDKManager::statics().firebaseInitialized = true;
  Lua("CS.Desktop.Device.Focus(false)");
  Step(2);

  const std::string message = "GameMain:3: reel \"7\",\tjammed\nagain";
  EXPECT_EQ(Eval<std::string>("calls('CrashReports', 'RecordException')[1][1]"), message);
  EXPECT_THAT(Collected("exception", 1), ElementsAre(HasSubstr(",msg=GameMain:3: reel '7'. jammed|again,")));
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, Contains("[LuaException]: " + message));
  EXPECT_THAT(errors, Contains(AllOf(HasSubstr("tovik exception : " + message + "\n "), HasSubstr("traceback"))));
  EXPECT_THAT(Game<std::string>("heard"), HasSubstr("tovik exception : " + message));
}

}  // namespace
}  // namespace shell
