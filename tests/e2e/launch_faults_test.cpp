// Launches of the sample game that meet a misbehaving server, or none: the real player against the real development
// server and its faults.
#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/files.h"
#include "base/format.h"
#include "support/served_sample.h"

namespace e2e {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kGame = "/halvane_v2/android/game.assetbundle";

int Count(std::string_view text, std::string_view part) {
  int count = 0;
  // The search goes on one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class SampleLaunchFaultTest : public testing::Test, protected support::ServedSample {};

TEST_F(SampleLaunchFaultTest, ACorruptBundleIsFetchedAgainUntilItIsGood) {
  Pack();
  // The fault strikes once, so the first copy of the bundle is bad and the next one is good.
  Serve({"--corrupt", kGame, "--fault-times", "1"});
  std::string output;
  ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update=1"}}, &output));
  EXPECT_THAT(output, HasSubstr("CheckCrc Fail: game.assetbundle"));
  EXPECT_EQ(InstalledBundles(), ServedForLoading());
  // A bad copy that a later attempt makes good is not reported as a failed download.
  EXPECT_THAT(Records("download", "type=fail"), IsEmpty());
}

TEST_F(SampleLaunchFaultTest, ABundleThatNeverArrivesStopsTheLaunchAfterSixteenTriesUntilTheServerHasIt) {
  Pack();
  Serve({"--fail", std::string(kGame) + "=503"});
  const std::unique_ptr<support::Process> player = Play();
  // The player does not quit by itself after giving up. These two records show that it has done
  // so, and only then is it told to stop; an earlier signal could cut the attempts short.
  ASSERT_TRUE(AwaitRecords("launch", "point=7,hasError=True"));
  ASSERT_TRUE(AwaitRecords("download", "type=fail, file=game.assetbundle"));
  player->Signal(SIGTERM);
  EXPECT_EQ(player->Wait(), 0);
  EXPECT_THAT(player->Output(), Not(HasSubstr(kStarted)));
  // Counted in the server's log, which shows the requests that really arrived: 4 * 4 = 16. The
  // newline at the end of the pattern keeps longer paths out of the count.
  EXPECT_EQ(Count(server().Output(), base::Format("fault 503 for {0}\n", kGame)), 16) << "four rounds of four attempts";
  EXPECT_FALSE(std::filesystem::exists(Installed("game.assetbundle")));

  StopServing();
  // This server has no fault, and the player's data stays as the failed launch left it, so the
  // launch has to recover from that state.
  Serve();
  ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update=1"}}));
  EXPECT_EQ(InstalledBundles(), ServedForLoading());
}

TEST_F(SampleLaunchFaultTest, AnErrorPageInPlaceOfTheListLeavesWhatIsInstalledAlone) {
  Put("Content/Extra/extra.txt", "first");
  AddBundle("extra.assetbundle", "Content/Extra");
  Pack();
  Serve();
  ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update=1"}}));
  // Taken after the first good launch, to be compared with the state after the launch that meets
  // the error page.
  const auto installed = InstalledStamps();

  Put("Content/Extra/extra.txt", "second");
  Pack(false);
  StopServing();
  // Only the list fails. The changed bundle itself could be fetched, so an unchanged installation
  // is due to how the list's failure is handled.
  Serve({"--fail", "/halvane_v2/android/assetbundles_crc_v2.list=500"});
  ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update=0, "}}));
  EXPECT_THAT(server().Output(), HasSubstr("fault 500 for /halvane_v2/android/assetbundles_crc_v2.list"));
  EXPECT_EQ(InstalledStamps(), installed) << "nothing was deleted or fetched on the error page's account";
  // The installed copy must differ from the served one. Without this check the test would also
  // pass if the second pack had changed nothing.
  EXPECT_NE(InstalledBundles().at("extra.assetbundle"), base::Md5Hex(*base::ReadFile(Served("extra.assetbundle"))));
}

TEST_F(SampleLaunchFaultTest, WithoutAServerTheLaunchStopsBeforeTheGameAndInstallsNothing) {
  Pack();
  Serve();
  // Serving first and stopping at once leaves the player with a local address where the server no
  // longer answers.
  StopServing();
  const std::unique_ptr<support::Process> player = Play();
  ASSERT_TRUE(player->WaitForOutput("Download CRC failed")) << player->Output();
  player->Signal(SIGTERM);
  EXPECT_EQ(player->Wait(), 0);
  EXPECT_THAT(player->Output(),
              AllOf(HasSubstr("Download failed: assetbundles from url : http://127.0.0.1:"), Not(HasSubstr(kStarted))));
  EXPECT_THAT(InstalledBundles(), IsEmpty());
}

TEST_F(SampleLaunchFaultTest, HostilePathsInTheListReachNothingOutsideTheBundleFolder) {
  Pack();
  // Taken before the extra lines are added, so it holds the sample's own bundles only.
  const auto expected = ServedForLoading();
  // Served where a client that squashes dot segments would ask for them, with the sizes and CRCs that the list
  // gives: only their names stand in the way.
  const std::string bytes = "not a bundle";
  // An absolute name that still points into the temporary folder, so a file written there would be
  // found by the search below.
  const base::Path rooted = folder / "rooted.assetbundle";
  std::string hostile;
  for (const std::string& name :
       {std::string("../escaped.assetbundle"), std::string("sub/../../up.assetbundle"), rooted.string()}) {
    hostile += base::Format("{0},0,{1},{2},1\n", name, base::Crc32(bytes), bytes.size());
  }
  for (const char* name : {"escaped.assetbundle", "up.assetbundle"}) {
    base::ReplaceFile(folder / "server/halvane_v2" / name, bytes);
  }
  const base::Path list = Served("assetbundles_crc_v2.list");
  base::ReplaceFile(list, *base::ReadFile(list) + hostile);
  Serve();

  std::string output;
  ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update=1"}}, &output));
  EXPECT_EQ(InstalledBundles(), expected);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    // The test itself put two of these names under the server's folder, so that part of the tree
    // is left out.
    if (entry.path().string().starts_with((folder / "server").string())) continue;
    EXPECT_THAT(entry.path().filename().string(),
                Not(testing::AnyOf("escaped.assetbundle", "up.assetbundle", "rooted.assetbundle")))
        << entry.path();
  }
  // One message for each of the three added names; the launch goes on with the other lines.
  EXPECT_EQ(Count(output, "Skipped a bundle list line whose path is unsafe"), 3);
}

}  // namespace
}  // namespace e2e
