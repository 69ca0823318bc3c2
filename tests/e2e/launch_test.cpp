// Whole launches of the sample game: the real player against the real development server, each a process.
#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "support/served_sample.h"

namespace e2e {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class SampleLaunchTest : public testing::Test, protected support::ServedSample {
 protected:
  // A bundle of its own with one text in it, which the game prints when it starts.
  void PutVersion(std::string_view version) {
    Put("Content/Version/version.txt", version);
    if (!_versioned) AddBundle("version.assetbundle", "Content/Version");
    _versioned = true;
  }

  // Only defines the function; each test adds the line that makes the probe call it.
  static constexpr std::string_view kPrintVersion = R"lua(
    function PrintVersion()
      local request = CS.AssetBundles.AssetBundleManager.Instance:LoadAsset("Content/Version/version.txt",
                                                                            typeof(CS.Engine.TextAsset))
      print("probe: version " .. request.asset.text)
      request:Release()
    end
  )lua";

  std::string List() const { return base::ReadFile(Served("assetbundles_crc_v2.list")).value_or("?"); }

 private:
  bool _versioned = false;
};

TEST_F(SampleLaunchTest, AFirstLaunchInstallsWhatTheGameNeedsAndTheGameTalksToItsServer) {
  Pack();
  Serve();
  // At the game's own pace: the game gives its server ten seconds of game time to say where it is.
  const std::unique_ptr<support::Process> player = Play(true);
  // The player and the server run on their own, so each result is awaited before the signal.
  // Stopping earlier could lose records that are still on their way.
  ASSERT_TRUE(player->WaitForOutput("game connection: connected")) << player->Output();
  ASSERT_TRUE(server().WaitForOutput("tcp connected 127.0.0.1:"));
  ASSERT_TRUE(AwaitRecords("login", "update=1"));
  ASSERT_TRUE(AwaitRecords("launch", "point=7"));
  // One successful download is expected for each bundle needed while loading, so the count comes
  // from the served content and not from a fixed number.
  ASSERT_TRUE(AwaitRecords("download", "type=succ", ServedForLoading().size()));
  player->Signal(SIGTERM);
  EXPECT_EQ(player->Wait(), 0);

  EXPECT_EQ(InstalledBundles(), ServedForLoading());
  EXPECT_THAT(InstalledBundles(), Not(testing::Contains(testing::Key("themes/theme1.assetbundle"))))
      << "the theme waits until the game asks for it";
  EXPECT_EQ(base::ReadFile(InstalledList()), List());
  EXPECT_THAT(player->Output(), AllOf(HasSubstr("sample game: starting in EN"), HasSubstr(kStarted)));
  // A list of one matcher also demands that there is exactly one such record: a second one would
  // fail the test even with the right text.
  EXPECT_THAT(Records("launch", "point=7"), ElementsAre(HasSubstr("hasError=False")));
  EXPECT_THAT(Records("launch", "install_type="), ElementsAre(HasSubstr("install_type=FirstLaunch")));
  EXPECT_THAT(Records("download"), testing::Each(HasSubstr("type=succ")));
}

TEST_F(SampleLaunchTest, ASecondLaunchDownloadsNothing) {
  Pack();
  Serve();
  ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update=1"}}));
  // Stamps and not contents are compared, since a bundle fetched again with the same bytes would
  // look unchanged by content alone.
  const auto installed = InstalledStamps();

  ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update=0, "}, {"launch", "install_type="}}));
  EXPECT_EQ(InstalledStamps(), installed) << "no installed bundle was written again";
  // The first launch did download, so this check relies on the records holding the latest launch
  // only.
  EXPECT_THAT(Records("download"), IsEmpty());
  EXPECT_THAT(Records("launch", "install_type="), ElementsAre(HasSubstr("install_type=NormalLaunch")));
}

TEST_F(SampleLaunchTest, AChangedBundleIsTheOneFetched) {
  PutVersion("first");
  // The probe is set before packing, and it prints the version at each start, which tells from the
  // output alone which content the game has loaded.
  SetProbe(std::string(kPrintVersion) + "Probe.Start = PrintVersion");
  Pack();
  Serve();
  ASSERT_TRUE(PlayUntil("probe: version first"));
  auto installed = InstalledStamps();

  PutVersion("second");
  Pack(false);  // The server moves ahead of the installed app.
  std::string output;
  // Waits for the text without its version, so that a launch showing the old content ends here and
  // is caught by the next check instead of running into a timeout.
  ASSERT_TRUE(PlayUntil("probe: version", {{"login", "update=1"}, {"download", "type=succ"}}, &output));
  EXPECT_THAT(output, AllOf(HasSubstr("probe: version second"), Not(HasSubstr("probe: version first"))));
  // Exactly one record, whose progress of 1/1 shows that the launch had planned a single download.
  EXPECT_THAT(Records("download"), ElementsAre(HasSubstr("type=succ,file=version.assetbundle, progress=1/1")));
  EXPECT_EQ(InstalledBundles(), ServedForLoading());
  EXPECT_EQ(base::ReadFile(InstalledList()), List());
  const auto now = InstalledStamps();
  // The changed bundle is taken out because its stamp is meant to differ. Each of the others must
  // appear again with the very same stamp.
  installed.erase("version.assetbundle");
  EXPECT_THAT(installed, testing::IsSubsetOf(now)) << "the other bundles stayed as they were";
}

TEST_F(SampleLaunchTest, TheGameFetchesItsThemeWhenItWantsItAndKeepsIt) {
  // The probe asks at the start whether the theme has to be fetched. If not, it shows the gem at
  // once; if so, the update polls the download, saves the file and then shows the gem. Clearing
  // `download` makes the saving happen once.
  SetProbe(R"lua(
    local theme = "themes/theme1.assetbundle"
    local bundles, download
    local function ShowGem()
      local request = bundles:LoadAsset("Themes/Theme1/Symbols/gem.png", typeof(CS.Engine.Texture))
      print("probe: gem " .. (request.asset and "shown" or "missing"))
    end
    function Probe.Start()
      bundles = CS.AssetBundles.AssetBundleManager.Instance
      local wanted = bundles:CheckDynamicAssetBundleNeedToDownloadNew(theme)
      print("probe: theme wanted " .. tostring(wanted))
      if not wanted then
        return ShowGem()
      end
      download = bundles:HttpDownloadDynamicAssetBundleAsync(theme, bundles:GetRemoteBundleCRC(theme), "", false, 0)
    end
    function Probe.Update()
      if download and download.isDone then
        local saved = download:Success() and CS.FilePathUtils.SaveDownloadedFile(theme, download.CachePath, nil)
        print("probe: theme saved " .. tostring(saved))
        download = nil
        ShowGem()
      end
    end
  )lua");
  Pack();
  Serve();
  std::string output;
  // Both ways through the probe end with this line, whether the gem is shown or missing, so the
  // wait ends in each case and the checks below tell them apart.
  ASSERT_TRUE(PlayUntil("probe: gem", {}, &output));
  EXPECT_THAT(output, AllOf(HasSubstr("probe: theme wanted true"), HasSubstr("probe: theme saved true"),
                            HasSubstr("probe: gem shown")));
  EXPECT_EQ(InstalledBundles().at("themes/theme1.assetbundle"),
            base::Md5Hex(*base::ReadFile(Served("themes/theme1.assetbundle"))));
  EXPECT_EQ(base::ReadFile(InstalledList()), List()) << "the theme's entry is the server's";

  // The same probe on the data of the first launch: the theme is now installed, so it must take
  // the short way without a download.
  ASSERT_TRUE(PlayUntil("probe: gem", {}, &output));
  EXPECT_THAT(output, AllOf(HasSubstr("probe: theme wanted false"), HasSubstr("probe: gem shown")));
}

TEST_F(SampleLaunchTest, ARelaunchBringsWhatTheServerChangedMeanwhileAndRestartsTheGame) {
  PutVersion("first");
  const base::Path signal = folder / "relaunch-now";
  // The update polls for a file whose path is put in for SIGNAL, so the test decides when the
  // relaunch happens. The file stays in place afterwards; the stored preference is what keeps the
  // restarted game from relaunching again and again.
  SetProbe(std::string(kPrintVersion) + base::ReplaceAll(R"lua(
    Probe.Start = PrintVersion
    function Probe.Update()
      local prefs = CS.Engine.Preferences
      local go = not prefs.HasKey("probe_relaunched") and io.open("SIGNAL")
      if go then
        go:close()
        prefs.SetInt("probe_relaunched", 1)
        -- What the game has loaded stays loaded across a relaunch; the unused goes first.
        CS.AssetBundles.AssetBundleManager.Instance:UnloadAllUnusedResidentAssetBundles()
        CS.Engine.SceneObject("relaunch"):AddComponent(typeof(CS.Relaunch))
      end
    end
  )lua",
                                                         "SIGNAL", signal.string()));
  Pack();
  Serve();
  // One process has to live through both starts, so it is kept here and stopped by hand at the
  // end.
  const std::unique_ptr<support::Process> player = Play();
  ASSERT_TRUE(player->WaitForOutput("probe: version first")) << player->Output();
  // The order matters: the first version must already be printed, and the new content must be
  // packed before the signal file appears, or the relaunch could find nothing changed.
  PutVersion("second");
  Pack(false);
  base::ReplaceFile(signal, "");
  ASSERT_TRUE(player->WaitForOutput("probe: version second")) << player->Output();
  // Two records, one for the first start and one for the start after the relaunch.
  ASSERT_TRUE(AwaitRecords("launch", "install_type=", 2));
  ASSERT_TRUE(AwaitRecords("launch", "msg=tovik_mgr_restart"));
  player->Signal(SIGTERM);
  EXPECT_EQ(player->Wait(), 0);

  // Both starts are counted in the output of the same process, which shows that the game restarted
  // without the player being launched anew.
  EXPECT_THAT(base::Split(player->Output(), '\n'), testing::Contains(HasSubstr("sample game: starting")).Times(2));
  EXPECT_THAT(Records("launch", "install_type="),
              UnorderedElementsAre(HasSubstr("install_type=FirstLaunch"), HasSubstr("install_type=NormalLaunch")))
      << "a relaunch after a first launch is a normal one";
  EXPECT_EQ(InstalledBundles(), ServedForLoading());
  EXPECT_EQ(base::ReadFile(InstalledList()), List());
}

}  // namespace
}  // namespace e2e
