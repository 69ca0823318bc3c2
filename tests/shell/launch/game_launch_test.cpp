/*
 * Runs the whole launch against a served game and checks its order, its fallbacks and its
 * relaunch. Pack prepares the game, Launch or LaunchUntilStarted begins it, and the tests step
 * frames until the game reports that it started. They look at which managers exist, at the records
 * sent to telemetry and at the trace of the game's scripts. The last test does the same with the
 * real program in a process of its own, where it can see just files, output and the exit code.
 */
#include "shell/launch/game_launch.h"

#include "engine/system/device.h"
#include "engine/system/time.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/core/logger_helper.h"
#include "shell/debug/debugger_manager.h"
#include "shell/facade/sdk_manager.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/served_game_fixture.h"
#include "shell/net/http_network.h"
#include "shell/services/cs_deeplink_manager.h"
#include "shell/services/cs_mobile_game_kits.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

using engine::SceneObject;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using GameLaunchTest = ServedGameTest;

TEST_F(GameLaunchTest, EachStepTakesOneFrameAndNoManagerComesBeforeItsStep) {
  Pack();
  Launch();
  // What each step makes, and the step in whose frame it must first be there.
  struct Made {
    std::string_view what;
    bool exists;
    int step;
  };
  // A function and not a list, because the answers must be taken anew after every frame.
  const auto made = [] {
    return std::vector<Made>{
        {"install type", engine::Preferences::HasKey(AppConst::SP_APP_INSTALL_TYPE), 1},
        {"LoggerHelper", LoggerHelper::Existing() != nullptr, 2},
        {"DebuggerManager", DebuggerManager::Existing() != nullptr, 2},
        {"SplunkManager", SplunkManager::Existing() != nullptr, 2},
        {"HttpNetwork", HttpNetwork::Existing() != nullptr, 3},
        {"language choice", engine::Preferences::HasKey(AppConst::SP_LOCALIZATION_TIPS), 3},
        {"SDKManager", SDKManager::Existing() != nullptr, 4},
        {"CSMobileGameKits", CSMobileGameKits::Existing() != nullptr, 5},
        {"CSDeeplinkManager", CSDeeplinkManager::Existing() != nullptr, 6},
        {"AssetBundleManager", AssetBundleManager::Existing() != nullptr, 7},
        {"AssetBundleUpdater", AssetBundleUpdater::Existing() != nullptr, 8},
    };
  };
  // The stamp is empty until the launch has run its first step.
  EXPECT_EQ(GameLaunch::LAUNCH_TS(), "");
  const auto stamp = [] { return engine::Time::UtcNow().ToString("MMdd_HHmmss"); };
  const std::string before = stamp();
  // The comparison works both ways: a manager that comes a frame early fails as surely as one that
  // comes late. The updater belongs to step 8, so within these seven frames it must be absent; it
  // is awaited further down, without a fixed frame.
  for (int frame = 1; frame <= 7; ++frame) {
    Step();
    for (const Made& manager : made()) {
      EXPECT_EQ(manager.exists, manager.step <= frame) << manager.what << " after frame " << frame;
    }
    if (frame == 1) {
      // The second may turn over between `before` and the step, so the stamp of either moment is
      // accepted.
      EXPECT_THAT(GameLaunch::LAUNCH_TS(), testing::AnyOf(before, stamp()));
    }
  }
  EXPECT_EQ(engine::Slot<engine::Application>().targetFrameRate, 60);
  EXPECT_FALSE(engine::Slot<engine::Application>().multiTouchEnabled);
  EXPECT_TRUE(engine::Slot<engine::Screen>().neverSleep);
  ASSERT_TRUE(StepUntil([] { return AssetBundleUpdater::Existing() != nullptr; }, kFrameTime));
  EXPECT_NE(SceneObject::Find("UIRoot/Layers/LaunchLayer/UILaunch/board"), nullptr) << "the screen came first";
  ASSERT_TRUE(StepUntil([this] { return Started(); }, kFrameTime));
  ASSERT_TRUE(AwaitRecord("launch", "disk_total="));
  EXPECT_THAT(Records("launch", "disk_total="), ElementsAre(HasSubstr("step=1,")));
}

TEST_F(GameLaunchTest, AtMost3100MegabytesTakeTheLowMemoryQuality) {
  // The two sizes stand on either side of the limit: 3100 MB still takes level 0, 3101 MB takes
  // level 1. The size is set before the restart so that the new run starts with it.
  for (const auto& [memoryMb, level] : {std::pair{3100, 0}, {3101, 1}}) {
    settings.device.memoryMb = memoryMb;
    Restart();
    GameLaunch::ApplyLowMemoryQuality();
    EXPECT_EQ(engine::Quality::level(), level) << memoryMb << " MB";
    EXPECT_EQ(engine::Quality::names()[0], "lowMomery");
  }
}

TEST_F(GameLaunchTest, WithoutTheLaunchLayerTheGameStartsWithoutTheScreen) {
  Pack();
  // Adds the component to a bare scene in which nothing made the UI root. The missing layer costs
  // one logged error and the screen, not the start of the game.
  SceneObject::Create("GameLaunch").AddComponent<GameLaunch>();
  ASSERT_TRUE(StepUntil([this] { return Started(); }, kFrameTime));
  EXPECT_EQ(SceneObject::Find("UILaunch"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks UIRoot/Layers/LaunchLayer")));
}

TEST_F(GameLaunchTest, ARelaunchChecksAgainAndRestartsTheGame) {
  Pack();
  ASSERT_TRUE(LaunchUntilStarted());
  const std::string first = GameLaunch::LAUNCH_TS();
  ASSERT_TRUE(AwaitRecord("login", "update=1"));
  // The stamp counts whole seconds, so without moving the clock both launches could carry the same
  // one and the comparison below would fail.
  clock->Advance(5);
  // Without this the records and the trace of the first launch would satisfy the expectations
  // meant for the second.
  Forget();

  Lua("CS.Engine.SceneObject('again'):AddComponent(typeof(CS.Relaunch))");
  ASSERT_TRUE(StepUntil([this] { return Started(); }, kFrameTime));
  const std::string second = GameLaunch::LAUNCH_TS();
  EXPECT_NE(second, first);
  EXPECT_THAT(Trace(), ElementsAre("main", "started " + second)) << "a new environment ran the game from the start";
  // The first launch reported update=1. The relaunch finds the files already there and reports 0.
  ASSERT_TRUE(AwaitRecord("login", "update=0"));
  ASSERT_TRUE(AwaitRecord("launch", "install_type="));
  EXPECT_THAT(Records("launch", "install_type="), ElementsAre(HasSubstr("install_type=NormalLaunch")))
      << "a relaunch after a first launch is a normal one";
  ASSERT_TRUE(AwaitRecord("launch", "msg=tovik_mgr_restart"));
  EXPECT_THAT(Records("launch", "msg=tovik_mgr_restart"), Contains(HasSubstr("launch_ts=" + first)))
      << "the reporters keep the stamp that they saw when they were made";
}

TEST_F(GameLaunchTest, TheAppStartsTheLaunchFromItsFirstScene) {
  Pack();
  // The program runs in another process and cannot see the fixture's settings, so the address of
  // the served game is written into the packaged folder before it starts.
  base::ReplaceFile(folders.packaged / "settings.json", reflect::JsonText({{"CDN_URL", settings.texts["CDN_URL"]}}));
  const base::Path data = root / "app-data";
  base::ReplaceFile(data / "preferences.json", R"({"DEBUG_LOG": 1})");
  support::Process app(
      {support::Program("slotshell"), "--app", folders.packaged, "--data", data, "--headless", "--fixed-step", "0.02"});
  ASSERT_TRUE(app.WaitForOutput("game: started")) << app.Output();
  // The bundle in the data folder shows that the program really updated from the server before the
  // game started.
  EXPECT_TRUE(std::filesystem::exists(data / "persistent/assetbundles/needed.assetbundle"));
  // A termination signal must end the program in an orderly way, with exit code 0.
  app.Signal(SIGTERM);
  EXPECT_EQ(app.Wait(), 0);
}

}  // namespace
}  // namespace shell
