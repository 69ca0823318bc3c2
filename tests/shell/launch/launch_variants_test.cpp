#include "shell/launch/launch_variants.h"

#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/assets/file_path_utils.h"
#include "shell/core/logger_helper.h"
#include "shell/launch/served_game_fixture.h"
#include "shell/localization/localization_manager.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The managers that the launch starts before its check, without the check.
class LaunchVariantsTest : public ServedGameTest {
 protected:
  void SetUp() override {
    ServedGameTest::SetUp();
    Pack();
    LoggerHelper::Instance().Startup();
    SplunkManager::Instance().Startup();
    LocalizationManager::Instance().Startup();
    AssetBundleManager::Instance();
    Assets::DynamicServerUrl() = settings.texts["CDN_URL"] + "/android/";
  }
};

TEST_F(LaunchVariantsTest, TheRavoCheckRunsTheGameOnThePackagedBundles) {
  base::ReplaceFile(Installed("needed.assetbundle"), "left from before");
  Lua(R"(
    local check = CS.AssetBundleUpdaterRavoCheck.Instance
    check:StartRoutine(check:StartCheck(false)))");
  ASSERT_TRUE(StepUntil([this] { return Started(); }, kFrameTime));
  EXPECT_FALSE(fs::exists(Installed("needed.assetbundle")));
  EXPECT_EQ(Eval<std::string>("CS.AssetBundleUpdaterRavoCheck.DynamicServerUrl"),
            FilePathUtils::GetStreamingAssetsFilePath() + "/");
  ASSERT_NE(Assets::RemoteCrcInfo(), nullptr) << "the scripts' hot-update questions have the server's list";
  EXPECT_TRUE(Assets::DynamicAbDict()->empty());
  ASSERT_TRUE(AwaitRecord("launch", "msg=tovik_mgr_onstart"));
  ASSERT_TRUE(AwaitRecord("launch", "step=2,", 4));
  EXPECT_THAT(Records("launch", "step=2,"),
              UnorderedElementsAre(HasSubstr("point=1"), HasSubstr("point=2,hasError=False"),
                                   HasSubstr("point=3,hasError=False"), HasSubstr("point=4,hasError=False")));
  EXPECT_THAT(Records("download"), IsEmpty());
  Step(31);
  EXPECT_EQ(AssetBundleUpdaterRavoCheck::Existing(), nullptr);
}

TEST_F(LaunchVariantsTest, TheRavoCheckStopsWithoutAServer) {
  Assets::DynamicServerUrl() = "http://127.0.0.1:1/halvane_v2/android/";
  AssetBundleUpdaterRavoCheck& check = AssetBundleUpdaterRavoCheck::Instance();
  check.StartRoutine(check.StartCheck(false));
  ASSERT_TRUE(AwaitRecord("launch", "point=4,hasError=True"));
  Step(60);
  EXPECT_FALSE(Started());
  EXPECT_TRUE(check.hasError());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Download failed: assetbundles"), HasSubstr("Download CRC failed")));
}

TEST_F(LaunchVariantsTest, TheEditorCheckLoadsTheWordsAndStartsLuaAndScriptsCannotReachIt) {
  Lua(R"(fails(function() return CS.AssetBundleUpdaterEditor end, "neither a class nor a namespace"))");
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  bundles.StartRoutine(bundles.Initialize());
  bundles.StartRoutine(bundles.LoadLuaAssetbundle("lua2.assetbundle"));
  ASSERT_TRUE(StepUntil([&] { return bundles.initialized() && bundles.luaBundles().size() == 1; }));
  AssetBundleUpdaterEditor& check = AssetBundleUpdaterEditor::Instance();
  check.StartRoutine(check.StartCheck(false));
  ASSERT_TRUE(StepUntil([this] { return Started(); }, kFrameTime));
  EXPECT_EQ(LocalizationManager::Instance().GetString("hello"), "Hello");
  EXPECT_THAT(Logged(), testing::Contains(StartsWith("Lua started in ")));
  Step(31);
  EXPECT_EQ(AssetBundleUpdaterEditor::Existing(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No bundle manifest is loaded"))) << "it fetches none";
}

}  // namespace
}  // namespace shell
