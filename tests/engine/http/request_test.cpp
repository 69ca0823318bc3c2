/*
 * Drives HTTP requests, created in Lua or directly in C++, against servers running inside the test
 * process, and compares what both ends saw. The fixture starts a plain HTTP server and puts its
 * address in the Lua global `base`; a test then sends requests, steps the player until they are
 * done, and reads results in Lua and received messages in C++. Lua globals carry requests from one
 * chunk to the next, since a `local` ends with its chunk. Handlers that call `server.Hold()`
 * freeze an exchange halfway, so that timeouts, aborts, progress and quitting can be observed
 * before `server.Release()` lets it go on.
 */
#include "engine/http/request.h"

#include "base/files.h"
#include "engine/system/device.h"
#include "support/byte_server.h"
#include "support/http_server.h"
#include "support/player_test_base.h"
#include "support/process.h"
#include "support/tcp_peer.h"

namespace engine::http {
namespace {

using namespace std::literals;
using testing::HasSubstr;

// The routes and the server are set up in the constructor, while the Lua side waits for SetUp.
// Handlers capture `this` to reach `server`, so they depend on the fixture outliving the requests
// they serve.
class RequestTest : public support::PlayerTest {
 protected:
  RequestTest() {
    httplib::Server& routes = server.routes;
    // The answer is the method, a space and the body, so a request without a body still gives a
    // trailing space: a GET yields "GET ", a POST of {} yields "POST {}". Expected texts further
    // down count on that space.
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.method + " " + request.body, "text/plain");
    };
    routes.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo).Patch("/echo", echo);
    // The pattern admits digits only, so std::stoi has a number to parse. With /status/404 the
    // code is 404 and the body "status 404". /status/302 sends no Location header, so there is
    // nowhere for a client to follow it to.
    routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.matches[1]);
      if (response.status != 204 && response.status != 304) {  // These two have no body.
        response.set_content("status " + std::string(request.matches[1]), "text/plain");
      }
    });
    // The target comes straight from the query, so a test can redirect to another path as well as
    // to another scheme such as ftp or file.
    routes.Get("/to", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("url"));
    });
    routes.Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
      server.Hold();
      response.set_content("late", "text/plain");
    });
    // httplib reads the whole body before it calls this kind of handler. Once the handler is held,
    // the upload has therefore arrived in full, and the answer is its size in bytes.
    routes.Post("/hold", [this](const httplib::Request& request, httplib::Response& response) {
      server.Hold();
      response.set_content(std::to_string(request.body.size()), "text/plain");
    });
    // Half of the body, a wait, then the rest; or, cut, half of it and the end of the connection.
    const auto halves = [this](const httplib::Request& request, httplib::Response& response) {
      const bool cut = request.path == "/cut";
      // The full length is announced up front, so a client can work out progress from the first
      // half, and can tell that a cut body is incomplete: 100000 of 200000 bytes.
      response.set_content_provider(kLength, "application/octet-stream",
                                    [this, cut](size_t offset, size_t, httplib::DataSink& sink) {
                                      // The provider is called again with the offset reached so
                                      // far. The first call has offset 0 and writes 100000 times
                                      // 'a'; the second has offset 100000 and either gives up,
                                      // which ends the connection, or waits and writes 100000
                                      // times 'b'.
                                      if (offset == kLength / 2) {
                                        if (cut) return false;
                                        server.Hold();
                                      }
                                      const std::string half(kLength / 2, offset == 0 ? 'a' : 'b');
                                      return sink.write(half.data(), half.size());
                                    });
    };
    routes.Get("/halves", halves).Get("/cut", halves);
    // Listening starts after the shared routes are registered, and before SetUp asks the server
    // for its URL.
    server.Listen();
  }

  void SetUp() override {
    PlayerTest::SetUp();
    Lua("base = '" + server.Url("") + "'");
  }

  // Must stay even, since the provider sends exactly two halves. The Lua chunks spell the numbers
  // out as 100000 and 200000, so a change here has to be made there too.
  static constexpr size_t kLength = 200000;
  support::HttpServer server;
};

TEST_F(RequestTest, VerbsHeadersAndBodiesGoOutAsGiven) {
  // Seven requests run at the same time, numbered 1 to 7 in X-Case because they may arrive in any
  // order. An empty body slot means SetUploadData is not called at all, which is how the second
  // POST differs from the first. Only the PUT, number 5, sets a content type, and does so in lower
  // case.
  Lua(R"(
    requests = {}
    for _, case in ipairs({{"GET"}, {"HEAD"}, {"POST", "{}"}, {"POST"}, {"PUT", "x", "text/plain"}, {"DELETE"},
                           {"PATCH", "y"}}) do
      local request = CS.Engine.HttpRequest(base .. "/echo", case[1])
      request:SetRequestHeader("X-Case", tostring(#requests + 1))
      if case[3] then request:SetRequestHeader("content-type", case[3]) end
      if case[2] then request:SetUploadData(case[2]) end
      request:Send()
      requests[#requests + 1] = request
    end
    function all_done() for _, r in ipairs(requests) do if not r.isDone then return false end end return true end)");
  ASSERT_TRUE(StepUntil("all_done()"));
  // The HEAD request has an empty text because a HEAD response carries no body, even though the
  // echo route produces one.
  Lua(R"(
    local texts = {}
    for index, request in ipairs(requests) do
      assert(request.result == CS.Engine.HttpResult.Success, request.error)
      texts[index] = request.text
    end
    expect(texts, {"GET ", "", "POST {}", "POST ", "PUT x", "DELETE ", "PATCH y"}))");
  std::vector<support::HttpServer::Received> received = server.received();
  ASSERT_EQ(received.size(), 7);
  // Sorting by X-Case restores the sending order, so index 3 is the POST without a body and index
  // 4 the PUT.
  std::ranges::sort(received, {},
                    [](const auto& request) { return std::stoi(request.headers.find("X-Case")->second); });
  for (const auto& request : received) {
    // A content type may appear only where the script gave one. The other bodies must go out
    // without a default type chosen by the client.
    const bool typed = request.headers.find("X-Case")->second == "5";
    EXPECT_EQ(request.headers.count("Content-Type"), typed ? 1 : 0) << request.method;
    EXPECT_EQ(request.headers.count("Expect"), 0);
  }
  EXPECT_EQ(received[4].headers.find("Content-Type")->second, "text/plain");
  EXPECT_EQ(received[3].headers.find("Content-Length")->second, "0") << "a POST without a body says so";
  // Sent only after the first seven are done, so that their connections are idle and can be taken
  // up again.
  Lua("again = CS.Engine.HttpRequest(base .. '/echo'); again:Send()");
  ASSERT_TRUE(StepUntil("again.isDone"));
  // `received` was copied before this request went out, so the count below looks at the first
  // seven only. An equal client port means that this request travelled over one of their
  // connections.
  const int port = server.received().back().clientPort;
  // Requests of the first round may already share a connection when one ends before another starts.
  EXPECT_GE(std::ranges::count(received, port, &support::HttpServer::Received::clientPort), 1)
      << "a connection was used again";
}

TEST_F(RequestTest, ABodyGoesOutAsItsBytesWithoutALabel) {
  // A server that keeps the raw bytes is used here because the exact text of the message matters,
  // including its end and the spelling of an empty header.
  const support::ByteServer bytes;
  Lua("bytes = '" + bytes.Url("/raw") + "'");
  // Lua turns \0\1 into two bytes, so the body has 2 + 6 = 8 bytes and starts with a NUL. The
  // second request checks that a body does not turn a GET into a POST.
  Lua(R"(
    post = CS.Engine.HttpRequest(bytes, "POST")
    post:SetUploadData("\0\1binary")
    post:Send()
    get = CS.Engine.HttpRequest(bytes)
    get:SetUploadData("z")
    get:SetRequestHeader("X-Empty", "")
    get:Send())");
  ASSERT_TRUE(StepUntil("post.isDone and get.isDone"));
  EXPECT_EQ(Eval<std::string>("post.text .. get.text"), "okok");
  const std::vector<std::string> received = bytes.received();
  ASSERT_EQ(received.size(), 2);
  for (const std::string& request : received) {
    EXPECT_THAT(request, testing::Not(HasSubstr("Content-Type"))) << request;
    EXPECT_THAT(request, testing::Not(HasSubstr("Expect"))) << request;
  }
  // The two requests run side by side and may arrive in either order, so each is picked by the
  // method it starts with.
  const std::string& post = received[0].starts_with("POST") ? received[0] : received[1];
  const std::string& get = received[0].starts_with("GET") ? received[0] : received[1];
  // The explicit length 8 is needed because a string built from the literal alone would stop at
  // its leading NUL. Matching the end also proves that nothing follows the body.
  EXPECT_THAT(post, testing::EndsWith("Content-Length: 8\r\n\r\n"s + std::string("\0\1binary", 8)));
  EXPECT_THAT(get, testing::StartsWith("GET /raw HTTP/1.1\r\n"));
  // A header with an empty value must still be sent, with nothing after its colon, rather than be
  // dropped.
  EXPECT_THAT(get, HasSubstr("\r\nX-Empty:\r\n"));
  EXPECT_THAT(get, testing::EndsWith("Content-Length: 1\r\n\r\nz"));
}

TEST_F(RequestTest, OnlyASuccessfulStatusIsASuccess) {
  Lua(R"(
    requests = {}
    for _, status in ipairs({200, 204, 304, 302, 400, 404, 500}) do
      requests[status] = CS.Engine.HttpRequest(base .. "/status/" .. status)
      requests[status]:Send()
    end
    redirected = CS.Engine.HttpRequest(base .. "/to?url=/status/201")
    redirected:Send())");
  ASSERT_TRUE(StepUntil("requests[500].isDone and requests[200].isDone and redirected.isDone"));
  // Success means a status below 300, or 304. The 302 has no target and stays a ProtocolError,
  // while the redirected request reports the final 201 instead of the redirect's own status. A
  // failed status keeps its body: the 404 has both the status line as its error and "status 404"
  // as its text.
  Lua(R"(
    local Result = CS.Engine.HttpResult
    for status, request in pairs(requests) do
      local success = status < 300 or status == 304
      expect({request.responseCode, request.result}, {status, success and Result.Success or Result.ProtocolError})
    end
    expect({requests[404].error, requests[404].text}, {"HTTP/1.1 404 Not Found", "status 404"})
    expect({redirected.responseCode, redirected.text, redirected.downloadProgress}, {201, "status 201", 1}))");
}

TEST_F(RequestTest, FailedConnectionsAndRefusedAddresses) {
  Lua("closed = 'http://127.0.0.1:" + std::to_string(support::TcpServer::ClosedPort()) + "/'");
  // Each entry fails for a different reason: no listener, a timeout of 0.2 seconds, a body cut
  // short, redirects to ftp and file, a scheme refused at once, line breaks in the URL, and an
  // abort. Abort takes effect immediately, so `isDone` and the error are checked without stepping
  // the player.
  Lua(R"(
    local function send(url, timeout)
      local request = CS.Engine.HttpRequest(url)
      request.timeout = timeout or 0
      request:Send()
      return request
    end
    requests = {
      refused = send(closed), late = send(base .. "/hold", 0.2), cut = send(base .. "/cut"),
      ftp = send(base .. "/to?url=ftp://127.0.0.1/file"), file = send(base .. "/to?url=file:///etc/passwd"),
      scheme = send("ftp://127.0.0.1/"), broken = send(base .. "/echo\r\nX-Injected: 1"),
      aborted = send(base .. "/hold"),
    }
    requests.aborted:Abort()
    expect({requests.aborted.isDone, requests.aborted.error}, {true, "Request aborted"})
    function all_done() for _, r in pairs(requests) do if not r.isDone then return false end end return true end)");
  ASSERT_TRUE(StepUntil("all_done()"));
  // All of them must end as ConnectionError with some error text. The cut request shows that a
  // failure does not wipe what came before it: the status 200 and the first 100000 bytes remain
  // readable.
  Lua(R"(
    for name, request in pairs(requests) do
      expect({name, request.result}, {name, CS.Engine.HttpResult.ConnectionError})
      assert(request.error ~= "", name)
    end
    expect({requests.cut.responseCode, requests.cut.text:len()}, {200, 100000})
    assert(requests.late.error:find("timed out"), requests.late.error))");
}

TEST_F(RequestTest, AnUntrustedCertificateIsRefused) {
  const support::TemporaryFolder folder;
  const base::Path certificate = folder / "certificate.pem";
  const base::Path key = folder / "key.pem";
  support::Process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                            "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                            "-keyout", key, "-out", certificate});
  ASSERT_EQ(openssl.Wait(), 0) << openssl.Output();
  support::HttpServer secure(support::HttpServer::Tls{certificate, key});
  secure.routes.Get(
      "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
  Lua("secure = CS.Engine.HttpRequest('" + secure.Listen().Url("/") + "'); secure:Send()");
  ASSERT_TRUE(StepUntil("secure.isDone"));
  Lua(R"(
    expect({secure.result, secure.text}, {CS.Engine.HttpResult.ConnectionError, ""})
    assert(secure.error:find("certificate"), secure.error))");
  // The refusal has to come during the handshake, before any request, with its headers, has been
  // handed over.
  EXPECT_TRUE(secure.received().empty());
}

TEST_F(RequestTest, HeadersThatWouldBreakTheMessageAreRefused) {
  // A lone \n is refused just like \r\n. The refused calls leave the request usable, since the
  // first Send goes through; from then on both a second Send and a new header raise an error.
  Lua(R"(
    local request = CS.Engine.HttpRequest(base .. "/echo")
    fails(function() request:SetRequestHeader("X-Evil", "a\r\nX-Injected: 1") end, "line break")
    fails(function() request:SetRequestHeader("X-Evil", "a\nb") end, "line break")
    fails(function() request:SetRequestHeader("Bad Name", "a") end, "not a header name")
    fails(function() request.method = "GET /x HTTP/1.1\r\n" end, "not an HTTP method")
    request:Send()
    fails(function() request:Send() end, "sent already")
    fails(function() request:SetRequestHeader("X-Late", "1") end, "sent already"))");
}

TEST_F(RequestTest, ADownloadReplacesItsFileOnlyWhenItSucceeds) {
  const base::Path file = root / "downloads/image.png";
  base::ReplaceFile(file, "old");
  Lua("file = '" + file.string() + "'");
  // The two failures differ: the 404 arrives complete but with a bad status, while /cut has status
  // 200 but only half its body. Neither may touch the file, even though both aim at the same path
  // at once.
  Lua(R"(
    local function fetch(path)
      local request = CS.Engine.HttpRequest(base .. path)
      request.downloadPath = file
      request:Send()
      return request
    end
    failures = {fetch("/status/404"), fetch("/cut")})");
  ASSERT_TRUE(StepUntil("failures[1].isDone and failures[2].isDone"));
  EXPECT_EQ(base::ReadFile(file), "old");
  Lua("success = CS.Engine.HttpRequest(base .. '/echo'); success.downloadPath = file; success:Send()");
  ASSERT_TRUE(StepUntil("success.isDone"));
  EXPECT_EQ(Eval<std::string>("success.text"), "") << "the body went to the file only";
  EXPECT_EQ(base::ReadFile(file), "GET ");
  // Counts the entries of the folder. One means that only image.png is there, so neither the
  // failures nor the success left a temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "no draft is left";

  // The path lies beneath image.png, which is a file and not a folder, so it cannot be created.
  // The server still answers 200, which separates a DataError from a failed status or connection.
  Lua("blocked = CS.Engine.HttpRequest(base .. '/echo'); blocked.downloadPath = file .. '/under'; blocked:Send()");
  ASSERT_TRUE(StepUntil("blocked.isDone"));
  Lua(R"(
    expect({blocked.result, blocked.responseCode}, {CS.Engine.HttpResult.DataError, 200})
    assert(blocked.error:find("Cannot write"), blocked.error))");
}

// A disposed request may stay held, as finished downloads do in the shared queue's pool: its body must go.
TEST_F(RequestTest, ADisposedRequestGivesItsBodyBack) {
  constexpr size_t kLarge = size_t{8} << 20;
  server.routes.Get("/large", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(kLarge, 'x'), "application/octet-stream");
  });
  // Created in C++ rather than Lua so that this shared pointer keeps the request alive past
  // Dispose. Any memory that comes back was therefore given up by Dispose and not by the
  // destructor.
  const auto request = std::make_shared<Request>(server.Url("/large"));
  request->Send();
  ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
  ASSERT_EQ(request->text().size(), kLarge);
  // Measured while the request still holds its 8 MiB body, so the figure includes it.
  const size_t held = engine::UsedHeapBytes();
  request->Dispose();
  EXPECT_EQ(request->text(), "");
  // The sizes are unsigned. If the heap had grown meanwhile, a plain subtraction would wrap to a
  // huge number and pass; with std::min the difference becomes 0 and the check fails.
  EXPECT_GE(held - std::min(held, engine::UsedHeapBytes()), kLarge);
}

TEST_F(RequestTest, ChunksReachTheHandlerAsTheyArriveWithProgress) {
  // The same body is fetched twice, once through a chunk handler and once collected as usual, so
  // that both ways can be compared at the same moment.
  Lua(R"(
    pieces = {}
    streamed = CS.Engine.HttpRequest(base .. "/halves")
    streamed:SetChunkHandler(function(bytes) pieces[#pieces + 1] = bytes end)
    streamed:Send()
    whole = CS.Engine.HttpRequest(base .. "/halves")
    whole:Send()
    function received() local total = 0 for _, p in ipairs(pieces) do total = total + #p end return total end)");
  // Each transfer counts its bytes in its own time, so both halves are waited for.
  ASSERT_TRUE(StepUntil([&] {
    // Two held handlers mean that the server has written both first halves, but not yet that the
    // client has taken them in. The byte counts confirm that for each request.
    return server.held() == 2 && Eval<int>("received()") == kLength / 2 &&
           Eval<int>("whole.downloadedBytes") == kLength / 2;
  }));
  // The status and headers are readable before the transfer ends. Progress is 100000 / 200000 =
  // 0.5.
  Lua(R"(
    expect({streamed.responseCode, streamed:GetResponseHeader("content-length"), streamed.downloadProgress},
           {200, "200000", 0.5})
    expect({whole.downloadedBytes, whole.downloadProgress, whole.isDone}, {100000, 0.5, false}))");
  server.Release();
  ASSERT_TRUE(StepUntil("streamed.isDone and whole.isDone"));
  // Bytes given to a chunk handler are not collected as well, so `streamed.text` stays empty. The
  // joined pieces must equal the body in order, however it was split. The last request has a
  // handler that raises an error, which must end the transfer.
  Lua(R"(
    expect({received(), streamed.text, streamed.result}, {200000, "", CS.Engine.HttpResult.Success})
    expect(table.concat(pieces), ("a"):rep(100000) .. ("b"):rep(100000))
    expect(whole.data.Length, 200000)

    broken = CS.Engine.HttpRequest(base .. "/halves")
    broken:SetChunkHandler(function() error("no room") end)
    broken:Send())");
  ASSERT_TRUE(StepUntil("broken.isDone"));
  Lua(R"(
    expect(broken.result, CS.Engine.HttpResult.DataError)
    assert(broken.error:find("no room"), broken.error))");
}

TEST_F(RequestTest, UploadProgressShowsWhileTheServerThinks) {
  Lua(R"(
    upload = CS.Engine.HttpRequest(base .. "/hold", "POST")
    upload:SetUploadData(("u"):rep(300000))
    upload:Send())");
  // The route is held only after the body has been read, so from here on all 300000 bytes are with
  // the server while no answer has been sent.
  ASSERT_TRUE(StepUntil([&] { return server.held() == 1; }));
  // Gives the player one more frame before the upload counters are read.
  Step();
  Lua("expect({upload.uploadedBytes, upload.uploadProgress, upload.isDone}, {300000, 1, false})");
  server.Release();
  ASSERT_TRUE(StepUntil("upload.isDone"));
  EXPECT_EQ(Eval<std::string>("upload.text"), "300000");
}

TEST_F(RequestTest, PackagedFilesAreReadByTheirPath) {
  base::ReplaceFile(folders.packaged / "assetbundles/list.txt", std::string(600000, 'p'));
  // The file really exists, so a refusal of "../secret.txt" cannot be mistaken for a missing file.
  // The results differ as well: a missing name gives 404, a path that leaves the folder a
  // ConnectionError.
  base::ReplaceFile(root / "secret.txt", "secret");
  Lua(R"(
    local function read(name)
      local request = CS.Engine.HttpRequest(CS.Pavex.HalvaneUtils.GetStreamingAssetsFilePath(name))
      request:Send()
      return request
    end
    list, missing, outside = read("assetbundles/list.txt"), read("nothing.txt"), read("../secret.txt"))");
  ASSERT_TRUE(StepUntil("list.isDone and missing.isDone and outside.isDone"));
  // The long text is compared inside Lua, so that `expect` sees a boolean instead of 600000
  // characters.
  Lua(R"(
    local Result = CS.Engine.HttpResult
    expect({list.result, list.responseCode, list.text == ("p"):rep(600000)}, {Result.Success, 200, true})
    expect({missing.result, missing.responseCode}, {Result.ProtocolError, 404})
    expect({outside.result, outside.text}, {Result.ConnectionError, ""}))");
}

TEST_F(RequestTest, PostsUnderWayAtQuitGetTimeToLeave) {
  // The GET is never released and would wait on, while the POST can finish at once. Neither is
  // waited for before the player quits.
  Lua(R"(
    local get = CS.Engine.HttpRequest(base .. "/hold")
    get:Send()
    local post = CS.Engine.HttpRequest(base .. "/echo", "POST")
    post:SetUploadData("last words")
    post:Send())");
  const auto start = std::chrono::steady_clock::now();
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "the held GET did not keep it";
  const std::vector<support::HttpServer::Received> received = server.received();
  // Only the POST is on the server's list, and its body arrived whole although Quit began right
  // after it was sent.
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0].body, "last words");
}

}  // namespace
}  // namespace engine::http
