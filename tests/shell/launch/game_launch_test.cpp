#include "shell/launch/game_launch.h"

#include "engine/system/device.h"
#include "engine/system/time.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/core/logger_helper.h"
#include "shell/facade/sdk_manager.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/served_game_fixture.h"
#include "shell/net/http_network.h"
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
  const auto exists = [] {
    return std::vector<bool>{engine::Preferences::HasKey(AppConst::SP_APP_INSTALL_TYPE),
                             LoggerHelper::Existing() != nullptr,
                             SplunkManager::Existing() != nullptr,
                             engine::Preferences::HasKey(AppConst::SP_LOCALIZATION_TIPS),
                             SDKManager::Existing() != nullptr,
                             AssetBundleManager::Existing() != nullptr,
                             AssetBundleUpdater::Existing() != nullptr};
  };
  // After each frame: the device state of step 1, the logger helper and telemetry of step 2, the language choice of
  // step 3, the platform facade of step 4, the bundle manager of step 7.
  const std::vector<std::vector<bool>> expected = {
      {true, false, false, false, false, false, false}, {true, true, true, false, false, false, false},
      {true, true, true, true, false, false, false},    {true, true, true, true, true, false, false},
      {true, true, true, true, true, false, false},     {true, true, true, true, true, false, false},
      {true, true, true, true, true, true, false},
  };
  EXPECT_EQ(GameLaunch::LAUNCH_TS(), "");
  const auto stamp = [] { return engine::Time::UtcNow().ToString("MMdd_HHmmss"); };
  const std::string before = stamp();
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    Step();
    EXPECT_EQ(exists(), expected[frame]) << "after frame " << frame + 1;
    if (frame == 0) {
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
  clock->Advance(5);
  Forget();

  Lua("CS.Engine.SceneObject('again'):AddComponent(typeof(CS.Relaunch))");
  ASSERT_TRUE(StepUntil([this] { return Started(); }, kFrameTime));
  const std::string second = GameLaunch::LAUNCH_TS();
  EXPECT_NE(second, first);
  EXPECT_THAT(Trace(), ElementsAre("main", "started " + second)) << "a new environment ran the game from the start";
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
  base::ReplaceFile(folders.packaged / "settings.json", reflect::JsonText({{"CDN_URL", settings.texts["CDN_URL"]}}));
  const base::Path data = root / "app-data";
  base::ReplaceFile(data / "preferences.json", R"({"DEBUG_LOG": 1})");
  support::Process app(
      {support::Program("slotshell"), "--app", folders.packaged, "--data", data, "--headless", "--fixed-step", "0.02"});
  ASSERT_TRUE(app.WaitForOutput("game: started")) << app.Output();
  EXPECT_TRUE(std::filesystem::exists(data / "persistent/assetbundles/needed.assetbundle"));
  app.Signal(SIGTERM);
  EXPECT_EQ(app.Wait(), 0);
}

}  // namespace
}  // namespace shell
