// What the bundle downloads and the file helpers report, as the event collector receives it.
#include "base/digest.h"
#include "base/format.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/assets/file_path_utils.h"
#include "shell/telemetry/telemetry_fixture.h"
#include "support/http_server.h"

namespace shell {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Works with two servers: the fixture's collector, which receives the events, and this one, which
// hands out the bundle. Tests start a download, then step the player until the expected record has
// reached the collector.
class HotUpdateTelemetryTest : public TelemetryTest {
 protected:
  HotUpdateTelemetryTest() {
    bundles.routes.Get("/bundle", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("bundle bytes", "application/octet-stream");
    });
    bundles.Listen();
  }

  // Queues a download of "/bundle" and waits for its end.
  void Download(const std::string& name, uint32_t crc) {
    // Touching Instance creates the bundle manager, whose pump has to run before a queued download
    // can start.
    Lua(base::Format(R"(
      local _ = CS.AssetBundles.AssetBundleManager.Instance
      download = CS.AssetBundles.FileResourceWebRequester.Get()
      download:Init("{0}", "{1}", CS.FilePathUtils.GetTemporaryCachePath("{0}"), {2}, 0, false, 0))",
                     name, bundles.Url("/bundle"), crc));
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(StepUntil("download.isDone"));
    Step();
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    // Throws when a collector line has no "event" entry, so such a line ends the test instead of
    // being passed over.
    for (const reflect::Json& line : CollectorLines()) events.push_back(line.at("event"));
    return events;
  }

  // The collector lines leave in a later frame and arrive when the network has carried them.
  [[nodiscard]] bool WaitForEvent(const std::string& part, long count = 1) {
    // Parses the collector's lines anew at each step, as more may have come in. It asks for at
    // least "count" matches, so extra records do not fail it.
    return StepUntil([&] {
      return std::ranges::count_if(Events(),
                                   [&](const std::string& event) { return event.find(part) != event.npos; }) >= count;
    });
  }

  support::HttpServer bundles;
};

TEST_F(HotUpdateTelemetryTest, EveryAttemptThatFailsItsCheckIsReported) {
  const uint32_t real = base::Crc32("bundle bytes");
  // One above the real checksum is enough for each attempt to fail.
  Download("a.assetbundle", real + 1);
  const std::string record =
      base::Format("status=CrcCheckFail,file=a.assetbundle,curr_crc=0,remote_crc={0},fileRealCrc{1}", real + 1, real);
  // Four records, one for each attempt, where a single record for the final failure would not do.
  ASSERT_TRUE(WaitForEvent(record, 4));
  EXPECT_THAT(Events(), Contains(HasSubstr("eid=6,dt=")));
}

TEST_F(HotUpdateTelemetryTest, AWriteThatFailsIsReportedAndTriedAgain) {
  const std::string cache = FilePathUtils::GetTemporaryCachePath("full.assetbundle");
  FilePathUtils::CheckFileAndCreateDirWhenNeeded(cache);
  // Writing to /dev/full fails, so the first attempt cannot store its bytes under the ".new" name.
  std::filesystem::create_symlink("/dev/full", cache + ".new");
  Download("full.assetbundle", 0);
  // The repeat succeeds, yet the record of the failed first attempt must still be sent.
  EXPECT_TRUE(Eval<bool>("download:Success()"));
  EXPECT_TRUE(WaitForEvent("type=error, status=ReceiveDataCB,file=" + cache + ",err=Cannot write"));
}

TEST_F(HotUpdateTelemetryTest, ASaveThatFailsIsReported) {
  Download("b.assetbundle", 0);
  // Taken away only after the download has ended, so that saving is the step that fails.
  Assets::LocalCrcInfo() = nullptr;
  EXPECT_FALSE(FilePathUtils::SaveDownloadedFile("b.assetbundle", FilePathUtils::GetTemporaryCachePath("b.assetbundle"),
                                                 std::make_shared<CrcInfoItem>(true, false)));
  TakeErrors();
  Step();
  EXPECT_TRUE(WaitForEvent("type=error, status=CleanTmpFile,file=b.assetbundle,destPath=" +
                           FilePathUtils::GetPersistentDataPath("b.assetbundle") +
                           ",err=there is no list of installed bundles"));
}

}  // namespace
}  // namespace shell
