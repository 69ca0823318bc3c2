/*
 * Runs bundle downloads against an in-process HTTP server whose routes send good, altered,
 * cut-off, empty or failing answers, and checks the results from C++ and from Lua. A test gets a
 * requester and calls Init, which queues it; stepping the player then lets the bundle manager's
 * pump start it and bring it to its end, so the manager has to exist before the first step. Tests
 * observe the download queue, the temporary cache folder and the server's record of requests,
 * where one request stands for one attempt.
 */
#include "shell/assets/file_resource_web_requester.h"

#include <atomic>

#include "base/digest.h"
#include "base/format.h"
#include "engine/http/request.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/assets/file_path_utils.h"
#include "support/http_server.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Because the bytes are uniform, a route can spoil the bundle and still keep its length of 300000.
const std::string kBundle(300000, 'b');

// A server of bundles: good ones, corrupt ones, cut-off ones, missing ones and failing ones.
class BundleDownloadTest : public support::PlayerTest {
 protected:
  // The routes are all registered before Listen, since the server's own threads look them up from
  // then on.
  BundleDownloadTest() {
    httplib::Server& routes = server.routes;
    routes.Get("/bundles/good", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(kBundle, "application/octet-stream");
    });
    routes.Get("/cdn/sub/themes/t1.assetbundle", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(kBundle, "application/octet-stream");
    });
    routes.Get("/bundles/corrupt", [](const httplib::Request&, httplib::Response& response) {
      // Dropping the first byte and adding an "x" gives 300000 bytes again, with only the last one
      // different. The length matches the good bundle, so it takes the checksum to tell them
      // apart.
      response.set_content(kBundle.substr(1) + "x", "application/octet-stream");
    });
    routes.Get("/bundles/empty", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("", "application/octet-stream");
    });
    routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      // The first capture holds the digits of the path, so "/status/404" answers with status 404.
      // The body is there so that tests can see whether an error page is taken for bundle data.
      response.status = std::stoi(request.matches[1]);
      response.set_content("an error page", "text/html");
    });
    routes.Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
      // Keeps the answer back until the test calls Release, which lets it look at a download that
      // is under way.
      server.Hold();
      response.set_content(kBundle, "application/octet-stream");
    });
    // Cut off after half of it: always, or only the first time.
    const auto cut = [this](const httplib::Request& request, httplib::Response& response) {
      // The counter moves only for "/cut-once": its first request sees 0 and is cut, the next sees
      // 1 and gets the whole bundle. "/cut" stops at the path comparison and is cut each time.
      if (request.path == "/cut-once" && _cuts++ > 0) return response.set_content(kBundle, "application/octet-stream");
      // The answer announces 300000 bytes. The first call sends 150000; the next comes with offset
      // 150000 and returns false, which breaks the transfer, so the client knows that bytes are
      // still owed.
      response.set_content_provider(kBundle.size(), "application/octet-stream",
                                    [](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset > 0) return false;
                                      sink.write(kBundle.data(), kBundle.size() / 2);
                                      return true;
                                    });
    };
    routes.Get("/cut", cut).Get("/cut-once", cut);
    server.Listen();
  }

  void SetUp() override {
    PlayerTest::SetUp();
    AssetBundleManager::Instance();  // Its pump starts the downloads.
  }

  // Queues one download and returns it at once, unfinished unless Init refuses the name. The
  // default crc matches kBundle, and 0 turns the check off. The name also decides the cache file,
  // so downloads that run side by side need different names.
  std::shared_ptr<FileResourceWebRequester> Download(const std::string& path, uint32_t crc = base::Crc32(kBundle),
                                                     const std::string& name = "themes/t1.assetbundle") {
    auto download = FileResourceWebRequester::Get();
    download->Init(name, server.Url(path), FilePathUtils::GetTemporaryCachePath(name), crc, 0, false, 0);
    return download;
  }

  // Counts from the start of the test, over one copy of the server's record. A test that uses a
  // path twice has to subtract the earlier count.
  int Arrivals(std::string_view path) const {
    const auto received = server.received();
    return static_cast<int>(std::ranges::count_if(received, [&](const auto& request) { return request.path == path; }));
  }

  // Both containers matter: a download may have left the waiting ones and still be listed as
  // running, or the reverse.
  static bool QueueIsEmpty() {
    const WebRequestBase::Queue& queue = WebRequestBase::queue();
    return queue._downLoadingPool.empty() && queue._downLoadingDict.empty();
  }

  support::HttpServer server;

 private:
  // Atomic because the route handlers that raise it run on the server's threads.
  std::atomic<int> _cuts = 0;
};

TEST_F(BundleDownloadTest, AVerifiedBundleArrivesInTheCacheAndIsSavedInPlace) {
  // Format takes single braces as its placeholders, so the Lua tables are written with doubled
  // ones. The two requesters come from successive Get calls, which is why their Sequence numbers
  // differ by one.
  Lua(base::Format(R"(
    local Requester = CS.AssetBundles.FileResourceWebRequester
    first = Requester.Get()
    download = Requester.Get()
    expect(download.Sequence, first.Sequence + 1)
    download:Init("themes/t1.assetbundle", "{0}", CS.FilePathUtils.GetTemporaryCachePath("themes/t1.assetbundle"),
                  {1}, 0, false, 0)
    expect({{download.isDone, download.progress, download.Error, download.CRC}}, {{false, 0, nil, {1}}}))",
                   server.Url("/hold"), base::Crc32(kBundle)));
  // Once the server holds the request the download has surely started, and its _request can be
  // read below.
  ASSERT_TRUE(StepUntil([&] { return server.held() == 1; }));
  const auto download = Eval<std::shared_ptr<FileResourceWebRequester>>("download");
  EXPECT_EQ(download->_request->timeout(), 150);
  EXPECT_FALSE(download->IsDone());
  // Clears the queue while the answer is still held back. The transfer goes on regardless and must
  // reach its normal end after Release.
  Lua("CS.AssetBundles.AssetBundleManager.Instance:UnloadAllUnusedResidentAssetBundles()");
  EXPECT_TRUE(QueueIsEmpty()) << "forgotten, but still under way";
  server.Release();

  ASSERT_TRUE(StepUntil("download.isDone"));
  Lua(R"(expect({download:Success(), download.progress, download.Error, download._retryTimes}, {true, 1, nil, 0}))");
  EXPECT_EQ(base::ReadFile(*download->CachePath), kBundle);
  EXPECT_TRUE(QueueIsEmpty());

  // The verified bundle lies only in the temporary cache so far; this call puts it under the
  // persistent folder. The nil stands for the checksum entry, which is left out here.
  Lua(R"(expect(CS.FilePathUtils.SaveDownloadedFile(download.FileName, download.CachePath, nil), true))");
  EXPECT_EQ(base::ReadFile(FilePathUtils::GetPersistentDataPath("themes/t1.assetbundle")), kBundle);
  // A single arrival proves that clearing the queue did not make the download start over.
  EXPECT_EQ(Arrivals("/hold"), 1);
}

// Four arrivals are the first attempt and three repeats. A wrong checksum, an error status and a
// broken transfer all use up attempts in the same way.
TEST_F(BundleDownloadTest, AFailingBundleIsTriedFourTimesAndKeepsItsError) {
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {"/bundles/corrupt", "crc_check_fail"},      {"/status/404", "HTTP/1.1 404 Not Found"},
      {"/status/400", "HTTP/1.1 400 Bad Request"}, {"/status/500", "HTTP/1.1 500 Internal Server Error"},
      {"/cut", "bytes remaining to read"},
  };
  for (const auto& [path, error] : cases) {
    // Each case reuses the same cache file, so a failure that left bytes behind would show up in
    // the check for that file.
    const auto download = Download(path);
    ASSERT_TRUE(StepUntil([&] { return download->IsDone(); })) << path;
    EXPECT_FALSE(download->Success()) << path;
    EXPECT_THAT(download->Error().value_or(""), HasSubstr(error)) << path;
    // Progress reaches 1 on failure too; it tells that the download is over, and only Success
    // tells how it went.
    EXPECT_EQ(download->Progress(), 1) << path;
    EXPECT_EQ(Arrivals(path), 4) << path;
    EXPECT_FALSE(fs::exists(*download->CachePath)) << path;
    // The result has to be read before this point, because a caller that waits for IsDone after
    // Dispose would wait in vain.
    download->Dispose();
    EXPECT_FALSE(download->IsDone()) << "a disposed download no longer reports done";
  }
  EXPECT_TRUE(QueueIsEmpty());
}

// The first attempt delivers 150000 bytes and the second all 300000. If the second were added to
// the first, the file would hold 450000 bytes, so the comparison with kBundle also shows that each
// attempt starts a new file.
TEST_F(BundleDownloadTest, ACutOffTransferIsTriedAgainAndSucceeds) {
  const auto download = Download("/cut-once");
  ASSERT_TRUE(StepUntil([&] { return download->IsDone(); }));
  EXPECT_TRUE(download->Success());
  EXPECT_EQ(Arrivals("/cut-once"), 2);
  EXPECT_EQ(base::ReadFile(*download->CachePath), kBundle);
}

TEST_F(BundleDownloadTest, AFailedAttemptWaitsBehindTheDownloadsQueuedAfterIt) {
  const auto failing = Download("/status/404");
  // Held answers keep these two unfinished, so that their requests are still there to be examined
  // when the failing download makes its second attempt.
  const auto second = Download("/hold", 0, "second");
  const auto third = Download("/hold", 0, "third");
  ASSERT_TRUE(StepUntil([&] { return Arrivals("/status/404") == 2; }));
  EXPECT_TRUE(second->_request && third->_request) << "both started before the second attempt";
  // Needed before the wait below: without it the two held downloads could not finish.
  server.Release();
  ASSERT_TRUE(StepUntil([&] { return failing->IsDone() && second->IsDone() && third->IsDone(); }));
}

TEST_F(BundleDownloadTest, WithoutACrcAnyBytesPassButAFailedWriteDoesNot) {
  const auto any = Download("/bundles/corrupt", 0);
  // An answer of no bytes counts as a success on the first attempt, and it still leaves a file,
  // which is empty.
  const auto empty = Download("/bundles/empty", 0, "empty.assetbundle");
  ASSERT_TRUE(StepUntil([&] { return any->IsDone() && empty->IsDone(); }));
  EXPECT_TRUE(any->Success());
  EXPECT_TRUE(empty->Success());
  EXPECT_EQ(base::ReadFile(*empty->CachePath), "");
  EXPECT_EQ(Arrivals("/bundles/empty"), 1);

  // The disk is full for the first attempt, which fails even when the bytes that arrived were right.
  const struct {
    std::string path;
    uint32_t crc;
    std::string saved;
  } cases[] = {{"/bundles/corrupt", 0, kBundle.substr(1) + "x"}, {"/bundles/good", base::Crc32(kBundle), kBundle}};
  for (const auto& [path, crc, saved] : cases) {
    // "/bundles/corrupt" was already asked for above, so only the difference tells the attempts of
    // this case.
    const int before = Arrivals(path);
    const std::string cache = FilePathUtils::GetTemporaryCachePath("full.assetbundle");
    // The folder must exist first, as create_symlink makes no parent folders.
    FilePathUtils::CheckFileAndCreateDirWhenNeeded(cache);
    // The download writes to the cache name plus ".new", and every write to /dev/full fails for
    // lack of space. The second attempt succeeds, so the link must be gone by then. It must also
    // be gone before the next case, where create_symlink would throw on an existing name.
    fs::create_symlink("/dev/full", cache + ".new");
    const auto full = Download(path, crc, "full.assetbundle");
    ASSERT_TRUE(StepUntil([&] { return full->IsDone(); })) << path;
    EXPECT_TRUE(full->Success()) << path;
    EXPECT_EQ(Arrivals(path) - before, 2) << path;
    EXPECT_EQ(base::ReadFile(cache), saved) << path;
    full->Dispose();
  }
}

TEST_F(BundleDownloadTest, ABundleNameFromOutsideIsNeverDownloaded) {
  // A rooted name, a direct step up, a step up hidden behind a folder, and no name at all. In
  // "a/../../x" the first ".." undoes "a" and the second leaves the base folder.
  for (const std::string& name : std::vector<std::string>{"/etc/x", "../x", "a/../../x", ""}) {
    const auto download = Download("/bundles/good", 0, name);
    // No step has been made yet: the refusal happens inside Init, and the requester is done from
    // the start.
    EXPECT_TRUE(download->IsDone() && !download->Success()) << name;
    EXPECT_EQ(download->Error(), "unsafe bundle name");
  }
  // Gives the pump a few frames in which it would start anything that had been queued by mistake.
  Step(5);
  EXPECT_TRUE(server.received().empty());
  EXPECT_TRUE(QueueIsEmpty());
  EXPECT_EQ(Logged(engine::LogType::Warning).size(), 4U);
}

TEST_F(BundleDownloadTest, AStreamingHandlerPassesThePiecesOnAndRefusesAnErrorReply) {
  // The handlers are attached before Send, so no event can slip by. Each piece must come with its
  // true length, and the lengths are added up in "bytes", while "sizes" records the running total
  // the loader reports.
  Lua(base::Format(R"(
    function watch(path)
      local request = CS.Engine.HttpRequest("{0}" .. path)
      local seen = {{loader = CS.FileDownLoader("", request), request = request, started = 0, bytes = 0, sizes = {{}}}}
      seen.loader.startDownloadEvent:Add(function() seen.started = seen.started + 1 end)
      seen.loader.downloadedSizeUpdateEvent:Add(function(size) seen.sizes[#seen.sizes + 1] = size end)
      seen.loader.receiveDataHandler:Add(function(data, length) assert(#data == length); seen.bytes = seen.bytes + length end)
      seen.loader.downloadCompleteEvent:Add(function() seen.done = true end)
      request:Send()
      return seen
    end
    good, missing = watch("/bundles/good"), watch("/status/404"))",
                   server.Url("")));
  // The refused reply never raises the completion event, so that side is awaited through its
  // request.
  ASSERT_TRUE(StepUntil("good.done and missing.request.isDone"));
  // The last reported size equals the whole 300000, which shows that the sizes are running totals
  // and not those of single pieces. GetData gives nil because the pieces were only passed on. For
  // the 404 no byte of the error page reaches the handler, and the request ends as a DataError.
  Lua(R"(
    local loader = good.loader
    expect({good.started, good.bytes, good.sizes[#good.sizes], loader.totalFileSize, loader:GetProgress()},
           {1, 300000, 300000, 300000, 1})
    expect({loader.curFileSize, loader.lastDataSize, loader._isComplete, loader:GetData()}, {300000, 300000, true, nil})
    expect({missing.request.result, missing.bytes, missing.done}, {CS.Engine.HttpResult.DataError, 0, nil}))");
}

TEST_F(BundleDownloadTest, TheBundleManagerQueuesOnDemandDownloadsFromTheServersFolder) {
  // Kept as text because the same call is run twice, before and after the server's address is set.
  const std::string ask =
      base::Format(R"(download = CS.AssetBundles.AssetBundleManager.Instance:HttpDownloadDynamicAssetBundleAsync(
                        "themes/t1.assetbundle", {0}, "sub/", false, 0))",
                   base::Crc32(kBundle));
  Lua(ask + " expect(download, nil)");
  EXPECT_THAT(Logged(), testing::Contains(HasSubstr("You should set download url first!!!")));

  // The address is put together from this value, the folder "sub/" and the bundle name, which
  // gives "/cdn/sub/themes/t1.assetbundle" on the test server.
  Assets::DynamicServerUrl() = server.Url("/cdn/");
  Lua(ask);
  EXPECT_EQ(Eval<std::string>("download.URL"), server.Url("/cdn/sub/themes/t1.assetbundle"));
  ASSERT_TRUE(StepUntil("download.isDone"));
  EXPECT_TRUE(Eval<bool>("download:Success()"));
  EXPECT_EQ(base::ReadFile(FilePathUtils::GetTemporaryCachePath("themes/t1.assetbundle")), kBundle);
}

}  // namespace
}  // namespace shell
