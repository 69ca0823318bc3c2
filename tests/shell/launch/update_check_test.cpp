/*
 * Drives whole launches of the game against a local server and checks what the update check
 * downloads, keeps, deletes and reports. Pack builds what the server offers; faults and edits to
 * served files follow it and come before the launch. Results are read from the installed files,
 * the log and the records sent. Records arrive on their own time, so one is usually awaited before
 * the full set is matched. Between two launches of one test comes Forget, so that the second is
 * judged by its own records.
 */
#include <sys/stat.h>

#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/served_game_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using UpdateCheckTest = ServedGameTest;

// Paths come in the dictionary's own iteration order, so callers that expect two entries compare
// without order. The dictionary is dereferenced unchecked, so a launch has to come first.
std::vector<std::string> OnDemand() {
  std::vector<std::string> paths;
  for (const auto& [path, item] : *Assets::DynamicAbDict()) paths.push_back(path);
  return paths;
}

// A file renamed over another brings its own inode number even when the bytes are the same, so
// this shows a rewrite that comparing contents would miss. 0 stands for a file that stat cannot
// read.
ino_t Inode(const base::Path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(UpdateCheckTest, AFirstLaunchFetchesWhatTheGameNeedsAndLeavesTheRestForLater) {
  Pack();
  ASSERT_TRUE(LaunchUntilStarted());
  EXPECT_EQ(base::ReadFile(Installed("needed.assetbundle")), base::ReadFile(Served("needed.assetbundle")));
  EXPECT_FALSE(fs::exists(Installed("lua2.assetbundle"))) << "the package has it";
  EXPECT_THAT(OnDemand(), UnorderedElementsAre("later.assetbundle", "guide.assetbundle"));
  EXPECT_EQ(Eval<std::string>("CS.AssetBundleUpdater.DynamicServerUrl"), settings.texts["CDN_URL"] + "/android/");

  const AssetBundleCrcInfo installed(*base::ReadFile(Assets::LOCAL_CRC_LIST_FILE_PATH()));
  const AssetBundleCrcInfo served(*base::ReadFile(Served("assetbundles_crc_v2.list")));
  EXPECT_EQ(installed.GetAssetBundleCrc("needed.assetbundle"), served.GetAssetBundleCrc("needed.assetbundle"));
  EXPECT_FALSE(fs::exists(Installed("later.assetbundle")));
  EXPECT_TRUE(installed.GetAssetBundleInclude("lua2.assetbundle")) << "the packaged list was adopted first";

  ASSERT_TRUE(AwaitRecord("login", "update=1"));
  ASSERT_TRUE(AwaitRecord("download", "type=succ", 2));
  ASSERT_TRUE(AwaitRecord("launch", "install_type="));
  // The asset map's bundle ships, and is needed while loading: it is installed too.
  EXPECT_THAT(Records("download"), UnorderedElementsAre(HasSubstr("type=succ,file=needed.assetbundle, progress="),
                                                        HasSubstr("type=succ,file=assets_mapshort_v2.assetbundle")));
  // The test leaves open which of the two downloads ends last, so the final count may be in either
  // record but has to appear exactly once.
  EXPECT_THAT(Records("download", "progress=2/2"), SizeIs(1));
  EXPECT_THAT(Records("launch", "install_type="), ElementsAre(HasSubstr("install_type=FirstLaunch")));
  // The login record has to give the bytes of both fetched bundles together: files of 300 and 200
  // bytes would make it 500.
  const std::string size = std::to_string(fs::file_size(Served("needed.assetbundle")) +
                                          fs::file_size(Served("assets_mapshort_v2.assetbundle")));
  EXPECT_THAT(Records("login"), ElementsAre(AllOf(HasSubstr("login_dur="), HasSubstr("loading_resource=" + size))));
  // The fallback "unset" tells a missing key from a stored empty text: the launch must have
  // written the key, with no version in it.
  EXPECT_EQ(engine::Preferences::GetString(AppConst::SP_CRC_VERSION_LOCAL, "unset"), "");

  // The updater goes half a second after the game starts.
  ASSERT_NE(AssetBundleUpdater::Existing(), nullptr);
  // Counted from here, the updater is still there after 28 frames and gone after 31, which leaves
  // some play on both sides of the delay.
  Step(28);
  EXPECT_NE(AssetBundleUpdater::Existing(), nullptr);
  Step(3);
  EXPECT_EQ(AssetBundleUpdater::Existing(), nullptr);
}

TEST_F(UpdateCheckTest, ASecondLaunchDownloadsNothing) {
  Pack();
  ASSERT_TRUE(LaunchUntilStarted());
  const ino_t first = Inode(Installed("needed.assetbundle"));
  Restart();
  Forget();

  ASSERT_TRUE(LaunchUntilStarted());
  ASSERT_TRUE(AwaitRecord("login", "update=0, "));
  ASSERT_TRUE(AwaitRecord("launch", "install_type="));
  EXPECT_THAT(Records("download"), IsEmpty());
  EXPECT_THAT(Records("launch", "install_type="), ElementsAre(HasSubstr("install_type=NormalLaunch")));
  EXPECT_EQ(Inode(Installed("needed.assetbundle")), first) << "the installed bundle was not written again";
  EXPECT_THAT(OnDemand(), UnorderedElementsAre("later.assetbundle", "guide.assetbundle"));
}

TEST_F(UpdateCheckTest, AChangedBundleReplacesTheInstalledOne) {
  Pack();
  ASSERT_TRUE(LaunchUntilStarted());
  Put("Content/Needed/needed.txt", "needed, second version");
  Pack();
  Restart();
  Forget();

  ASSERT_TRUE(LaunchUntilStarted());
  EXPECT_EQ(base::ReadFile(Installed("needed.assetbundle")), base::ReadFile(Served("needed.assetbundle")));
  EXPECT_THAT(Logged(), Contains("old app del persistent ab => needed.assetbundle"));
  ASSERT_TRUE(AwaitRecord("download", "type=succ"));
  // The list is read back from disk. If it kept the first version's CRC, it would still differ
  // from the served one at the next launch.
  const AssetBundleCrcInfo installed(*base::ReadFile(Assets::LOCAL_CRC_LIST_FILE_PATH()));
  EXPECT_EQ(installed.GetAssetBundleCrc("needed.assetbundle"),
            Assets::RemoteCrcInfo()->GetAssetBundleCrc("needed.assetbundle"));
}

TEST_F(UpdateCheckTest, ACorruptBundleIsFetchedAgain) {
  Pack();
  // With times at 1 the fault is spent on the first answer, so the second fetch gets the true
  // bytes.
  server->SetFaults({.corrupted = {std::string(kAssetFolder) + "needed.assetbundle"}, .times = 1});
  ASSERT_TRUE(LaunchUntilStarted());
  EXPECT_EQ(base::ReadFile(Installed("needed.assetbundle")), base::ReadFile(Served("needed.assetbundle")));
  ASSERT_TRUE(AwaitRecord("download", "type=succ,file=needed"));
  ASSERT_TRUE(AwaitRecord("launch", "status=CrcCheckFail"));
  EXPECT_THAT(Records("launch", "status=CrcCheckFail"), ElementsAre(HasSubstr("file=needed.assetbundle")));
}

TEST_F(UpdateCheckTest, ABundleThatNeverArrivesEndsTheCheckAfterItsFourthFailure) {
  Pack();
  const std::string path = std::string(kAssetFolder) + "needed.assetbundle";
  // Without a limit the fault outlasts all 16 requests: 4 transfers, each logged as one error, of
  // 4 attempts each.
  server->SetFaults({.status = {{path, 404}}});
  Launch();
  ASSERT_TRUE(StepUntil([this] { return CheckEnded(); }, kFrameTime));
  ASSERT_TRUE(AwaitRecord("download", "type=fail"));
  // The checks below are about things that must not happen, so another 60 frames give a late start
  // or a second failure record time to show.
  Step(60);
  EXPECT_FALSE(Started());
  EXPECT_THAT(Records("launch", "point=7"), ElementsAre(HasSubstr("point=7,hasError=True")));
  EXPECT_THAT(Records("download", "type=fail"),
              ElementsAre(HasSubstr("type=fail, file=needed.assetbundle, progress=")));
  EXPECT_THAT(Records("login"), IsEmpty());
  const std::vector<std::string> lines = ServerLines();
  EXPECT_EQ(std::ranges::count(lines, "fault 404 for /" + path), 16) << "four transfers of four attempts each";
  EXPECT_FALSE(fs::exists(Installed("needed.assetbundle")));
  EXPECT_NE(SceneObject::Find("UIRoot/Layers/LaunchLayer/UILaunch"), nullptr) << "the launch screen stays";
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, SizeIs(4));
  EXPECT_THAT(errors, Contains(HasSubstr("Error when downloading file : needed.assetbundle")));
}

TEST_F(UpdateCheckTest, AnErrorPageInPlaceOfTheListDeletesNothing) {
  Pack();
  ASSERT_TRUE(LaunchUntilStarted());
  Put("Content/Needed/needed.txt", "needed, second version");
  const std::optional<std::string> installed = base::ReadFile(Installed("needed.assetbundle"));
  Pack();
  Restart();
  Forget();

  server->SetFaults({.status = {{std::string(kAssetFolder) + "assetbundles_crc_v2.list", 500}}});
  ASSERT_TRUE(LaunchUntilStarted()) << "the game starts on what is installed";
  EXPECT_EQ(base::ReadFile(Installed("needed.assetbundle")), installed);
  // An error status must leave no remote list at all. Were its body taken for a list,
  // needed.assetbundle would be missing from it and could be dropped as outdated.
  EXPECT_EQ(Assets::RemoteCrcInfo(), nullptr);
  ASSERT_TRUE(AwaitRecord("login", "update=0, "));
  EXPECT_THAT(Records("download"), IsEmpty());
}

TEST_F(UpdateCheckTest, WithoutAServerTheLaunchScreenStaysAndTheGameDoesNotStart) {
  Pack();
  // No server is expected on this port, so connecting fails instead of giving an error status.
  // Restart follows so that the launch runs with the changed setting.
  settings.texts["CDN_URL"] = "http://127.0.0.1:1/halvane_v2";
  Restart();
  engine::Preferences::SetInt(AppConst::SP_DEBUG_LOG, 1);
  Launch();
  ASSERT_TRUE(StepUntil([this] { return CheckEnded(); }, kFrameTime));
  Step(60);
  EXPECT_FALSE(Started());
  EXPECT_NE(SceneObject::Find("UIRoot/Layers/LaunchLayer/UILaunch"), nullptr);
  EXPECT_FALSE(fs::exists(Assets::LOCAL_CRC_LIST_FILE_PATH())) << "no local list was touched";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Download failed: assetbundles from url : http://127.0.0.1:1/"),
                                        HasSubstr("Download CRC failed\n from url : http://127.0.0.1:1/")));
}

TEST_F(UpdateCheckTest, HostilePathsInTheListReachNothingOutsideTheBundleFolder) {
  Pack();
  const base::Path list = Served("assetbundles_crc_v2.list");
  // The three added lines try different ways out: this absolute path, one that climbs at once, and
  // sub/../../up.assetbundle, which begins inside the folder and ends one level above it.
  const std::string hostile = root.path().string() + "/rooted.assetbundle";
  base::ReplaceFile(list, *base::ReadFile(list) + "../../../escaped.assetbundle,0,1,5,1\n" + hostile +
                              ",1,1,5,1\nsub/../../up.assetbundle,0,0,5,1\n");
  ASSERT_TRUE(LaunchUntilStarted());
  // The walk covers the whole test root, since a file that got out would lie above or beside the
  // bundle folder.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.path())) {
    EXPECT_THAT(entry.path().filename().string(),
                testing::Not(testing::AnyOf(HasSubstr("escaped"), HasSubstr("rooted"), HasSubstr("up.assetbundle"))));
  }
  EXPECT_THAT(OnDemand(), UnorderedElementsAre("later.assetbundle", "guide.assetbundle"));
  const std::vector<std::string> warnings = Logged(engine::LogType::Warning);
  EXPECT_EQ(std::ranges::count_if(warnings,
                                  [](const std::string& line) {
                                    return line.find("Skipped a bundle list line whose path is unsafe") !=
                                           std::string::npos;
                                  }),
            3);
}

TEST_F(UpdateCheckTest, ABundleThatCannotBeSavedIsFetchedAgainAndItsFourthFailureEndsTheCheck) {
  Pack();
  // A full folder in the bundle's place: no file can be renamed over it, even by root.
  base::ReplaceFile(Installed("needed.assetbundle") / "in-the-way", "");
  Launch();
  ASSERT_TRUE(StepUntil([this] { return CheckEnded(); }, kFrameTime));
  Step(60);
  EXPECT_FALSE(Started());
  ASSERT_TRUE(AwaitRecord("download", "status=CleanTmpFile", 4));
  ASSERT_TRUE(AwaitRecord("download", "type=fail"));
  // The filter fits success and failure records alike, so a single type=fail also proves that no
  // success was reported for a transfer whose save failed.
  EXPECT_THAT(Records("download", "file=needed.assetbundle, progress="), ElementsAre(HasSubstr("type=fail")))
      << "a bundle counts only once it is saved";
  EXPECT_THAT(Records("download", "status=CleanTmpFile"), SizeIs(4));
  EXPECT_THAT(Logged(), Contains("Download Save InPackage AB=[needed.assetbundle], save_status=[False]"));
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(4), Contains(HasSubstr("SaveDownloadedFile failed!"))));
}

TEST_F(UpdateCheckTest, TheGuideThemeOfTheDevicesLastCharacterIsFetchedAtOnce) {
  Pack();
  // Only the second entry may take effect here. Its unknown.assetbundle must not stop the launch,
  // and later.assetbundle, named by the two other entries, must stay on demand.
  base::ReplaceFile(Served("ab_guide_theme.json"), R"({"config": [
    {"tid": 1, "pattern": "abc", "ab_list": ["later.assetbundle"]},
    {"tid": 2, "pattern": "67", "ab_list": ["guide.assetbundle", "unknown.assetbundle"]},
    {"tid": 3, "pattern": "7", "ab_list": ["later.assetbundle"]}]})");
  for (const bool seenNewThemes : {false, true}) {
    if (seenNewThemes) {
      // The second pass has to begin as a new device would. The data folder is removed after Quit,
      // or the first pass's guide bundle would still be installed, and the preferences are set
      // once player() has been called again.
      Quit();
      Forget();
      fs::remove_all(folders.data);
      player();
      engine::Preferences::SetString(AppConst::SP_AB_NEW_THEME, "1");
      engine::Preferences::SetInt(AppConst::SP_DEBUG_LOG, 1);
    }
    ASSERT_TRUE(LaunchUntilStarted());
    EXPECT_EQ(fs::exists(Installed("guide.assetbundle")), !seenNewThemes);
    EXPECT_FALSE(fs::exists(Installed("later.assetbundle")));
    if (seenNewThemes) {
      EXPECT_THAT(OnDemand(), UnorderedElementsAre("later.assetbundle", "guide.assetbundle"));
    } else {
      EXPECT_THAT(OnDemand(), ElementsAre("later.assetbundle"));
    }
  }
}

TEST_F(UpdateCheckTest, TheVersionFixPathFetchesTheListOnlyForANewVersion) {
  Pack();
  // The first pass has no v7 stored, so it fetches the list and reports point 3.5. The second
  // finds the served version equal to its stored one and skips that step.
  base::ReplaceFile(Served("crc_version_v2.xx"), "v7");
  for (const bool again : {false, true}) {
    if (again) {
      Restart();
      Forget();
    }
    AssetBundleUpdater::Instance()._useVersionFix = true;  // As a scene's copy of the updater would have it.
    ASSERT_TRUE(LaunchUntilStarted());
    EXPECT_EQ(engine::Preferences::GetString(AppConst::SP_CRC_VERSION_LOCAL), "v7");
    EXPECT_EQ(base::ReadFile(Assets::YUANDUAN_CRC_LIST_FILE_PATH()),
              base::ReadFile(Served("assetbundles_crc_v2.list")));
    ASSERT_NE(Assets::RemoteCrcInfo(), nullptr);
    EXPECT_EQ(Assets::RemoteCrcInfo()->GetAssetBundleCrc("needed.assetbundle"),
              AssetBundleCrcInfo(*base::ReadFile(Served("assetbundles_crc_v2.list")))
                  .GetAssetBundleCrc("needed.assetbundle"));
    // Once the later point 4 has arrived, a missing 3.5 means that the step was not taken, not
    // that its record is still on the way.
    ASSERT_TRUE(AwaitRecord("launch", "point=4,"));
    EXPECT_THAT(Records("launch", "point=2.5,hasError=False"), SizeIs(1));
    // A known version takes the list kept from the time before.
    EXPECT_THAT(Records("launch", "point=3.5"), SizeIs(again ? 0 : 1));
  }
}

}  // namespace
}  // namespace shell
