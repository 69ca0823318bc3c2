#include "http_test_base.h"
#include "support/byte_server.h"
#include "support/tcp_peer.h"

namespace shell {
namespace {

using namespace std::literals;
using testing::HasSubstr;
using testing::Not;
using HttpNetworkTest = HttpTest;

std::string HeaderOf(const support::HttpServer::Received& request, const std::string& name) {
  const auto found = request.headers.find(name);
  return found == request.headers.end() ? "(none)" : found->second;
}

TEST_F(HttpNetworkTest, EachVerbGoesOutWithTheContentTypeItWasGiven) {
  Lua(R"(
    heard = {}
    local function hear(name)
      return function(request, response) heard[name] = {response.StatusCode, response.DataAsText, request.method} end
    end
    Net:SendWebHttpRequest(base .. "/echo/json", Methods.Post, nil, '{"a":1}', hear("json"), false)
    Net:SendWebHttpRequest(base .. "/echo/bare", Methods.Post, {}, '{"a":1}', hear("bare"))
    Net:SendWebHttpRequest(base .. "/echo/put", Methods.Put, {["X-Token"] = "t"}, "p", hear("put"), false)
    Net:SendHttpReq(base .. "/echo/delete", Methods.Delete, nil, nil, hear("delete"))
    Net:SendHttpReq(base .. "/echo/patch", Methods.Patch, nil, "x", hear("patch"))
    Net:SendHttpReq(base .. "/echo/options", Methods.Options, nil, nil, hear("options"))
    Net:SendHttpReq(base .. "/echo/merge", Methods.Merge, nil, nil, hear("merge"))
    Net:SendHttpReq(base .. "/echo/head", Methods.Head, nil, nil, hear("head"))
    Net:SendHttpReq(base .. "/echo/get", Methods.Get, nil, nil, hear("get"))
    function count() local n = 0 for _ in pairs(heard) do n = n + 1 end return n end)");
  ASSERT_TRUE(StepUntil("count() == 9"));
  Lua(R"(
    expect(heard, {
      json = {200, 'POST {"a":1}', "POST"}, bare = {200, 'POST {"a":1}', "POST"}, put = {200, "PUT p", "PUT"},
      delete = {200, "DELETE ", "DELETE"}, patch = {200, "PATCH x", "PATCH"}, options = {200, "GET ", "GET"},
      merge = {200, "GET ", "GET"}, head = {200, "", "HEAD"}, get = {200, "GET ", "GET"},
    }))");
  std::map<std::string, support::HttpServer::Received> byName;
  for (const auto& request : server.received()) byName[request.path.substr(6)] = request;
  EXPECT_EQ(HeaderOf(byName["json"], "Content-Type"), "application/json");
  EXPECT_EQ(HeaderOf(byName["bare"], "Content-Type"), "(none)") << "a header table leaves the body unlabelled";
  EXPECT_EQ(HeaderOf(byName["put"], "Content-Type"), "(none)");
  EXPECT_EQ(HeaderOf(byName["put"], "X-Token"), "t");
  EXPECT_EQ(HeaderOf(byName["patch"], "Content-Type"), "application/json");
}

TEST_F(HttpNetworkTest, OnlySuccessReachesTheCallback) {
  Lua("closed = 'http://127.0.0.1:" + std::to_string(support::TcpServer::ClosedPort()) + "/'");
  Lua(R"(
    heard = {}
    for _, status in ipairs({200, 304, 302, 400, 500}) do
      for _, method in ipairs({Methods.Get, Methods.Post}) do
        local name = status .. (method == Methods.Get and " GET" or " POST")
        Net:SendWebHttpRequest(base .. "/status/" .. status, method, nil, nil,
                               function(_, response) heard[#heard + 1] = {name, response.StatusCode} end)
      end
    end
    Net:SendHttpReq(closed, Methods.Post, nil, nil, function() heard[#heard + 1] = "refused" end)
    Net:SendHttpReq(closed, Methods.Get, nil, nil, function() heard[#heard + 1] = "refused" end))");
  ASSERT_TRUE(StepUntil([&] { return server.received().size() == 10 && QueueIsEmpty() && Eval<int>("#heard") >= 4; }));
  Step(3);
  Lua(R"(
    table.sort(heard, function(a, b) return a[1] < b[1] end)
    expect(heard, {{"200 GET", 200}, {"200 POST", 200}, {"304 GET", 304}, {"304 POST", 304}}))");
}

TEST_F(HttpNetworkTest, AQueuedGetCarriesItsHeadersAndJsonBody) {
  const support::ByteServer bytes;
  Lua("bytes = '" + bytes.Url("/query") + "'");
  Lua(R"(
    texts = {}
    Net:SendHttpReq(bytes, Methods.Get, {["X-A"] = "1"}, '{"k":2}', function(_, r) texts[#texts + 1] = r.DataAsText end)
    Net:SendStringHttpRequest(bytes, {["Content-Type"] = "text/x"}, function(text) texts[#texts + 1] = text end))");
  ASSERT_TRUE(StepUntil("#texts == 2"));
  Lua(R"(expect(texts, {"ok", "ok"}))");
  const std::vector<std::string> received = bytes.received();
  ASSERT_EQ(received.size(), 2);
  const std::string& json = received[0].find("X-A") != std::string::npos ? received[0] : received[1];
  const std::string& text = &json == &received[0] ? received[1] : received[0];
  EXPECT_THAT(json, testing::StartsWith("GET /query HTTP/1.1\r\n"));
  EXPECT_THAT(json, HasSubstr("\r\nX-A: 1\r\n"));
  EXPECT_THAT(json, HasSubstr("\r\nContent-Type: application/json\r\n"));
  EXPECT_THAT(json, testing::EndsWith("\r\n\r\n{\"k\":2}"));
  EXPECT_THAT(text, HasSubstr("\r\nContent-Type: text/x\r\n"));
  EXPECT_THAT(text, Not(HasSubstr("application/json")));
}

TEST_F(HttpNetworkTest, AShareUploadSendsItsPartAndReadsAFlatReply) {
  const support::ByteServer flat(R"({"url":"http://cdn/1.png","id":"7"})");
  const support::ByteServer nested(R"({"id":7})");
  Lua("flat, nested = '" + flat.Url("/share") + "', '" + nested.Url("/share") + "'");
  Lua(R"(
    local info = 'Content-Disposition: form-data; name="file"; filename="shot.png"\r\nContent-Type: image/png'
    Net:ShareSendWebRequest(flat, info, "\0PNG\r\n", function(reply) shared = reply end)
    Net:ShareSendWebRequest(nested, info, nil, function(reply) wrong = reply end))");
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("shared ~= nil") && !Logged(engine::LogType::Error).empty(); }));
  Lua(R"(expect({shared, wrong}, {{url = "http://cdn/1.png", id = "7"}}))");
  const std::string expected =
      "Content-Type: multipart/form-data; boundary=1234567890\r\nContent-Length: 131\r\n\r\n"
      "--1234567890\r\nContent-Disposition: form-data; name=\"file\"; filename=\"shot.png\"\r\nContent-Type: "
      "image/png\r\n\r\n"s +
      std::string("\0PNG\r\n", 6) + "\r\n--1234567890--\r\n";
  EXPECT_THAT(flat.received().at(0), testing::EndsWith(expected));
  EXPECT_THAT(flat.received().at(0), testing::StartsWith("POST /share HTTP/1.1\r\n"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("\"id\" is not a text")));
}

TEST_F(HttpNetworkTest, AFailingCallbackIsLoggedAndTheQueueGoesOn) {
  Lua(R"(
    Net:SendStringHttpRequest(base .. "/echo/first", nil, function() error("broken handler") end)
    Net:SendStringHttpRequest(base .. "/echo/second", nil, function(text) second = text end))");
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("second ~= nil") && !Logged(engine::LogType::Error).empty(); }));
  EXPECT_EQ(Eval<std::string>("second"), "GET ");
  EXPECT_TRUE(QueueIsEmpty());
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("broken handler")));
}

TEST_F(HttpNetworkTest, ResponsesAndRoutineHandles) {
  Lua(R"(
    local Response = CS.Pavex.Network.WebRequestResponse
    local empty = Response(nil)
    expect({empty.DataAsText, empty.IsSuccess}, {"", false})
    local response = Response("caf\xC3\xA9 \xFF")
    expect(response.DataAsText, "café \u{FFFD}")
    expect(response:InvokeWithParam(6, 12) == response and {response.width, response.height}, {6, 12})
    for status, success in pairs({[199] = false, [200] = true, [299] = true, [300] = false, [304] = true,
                                  [302] = false, [404] = false}) do
      response.StatusCode = status
      expect({status, response.IsSuccess}, {status, success})
    end
    expect(Net:StartCoroutineFix(nil), nil)
    Net:StopCoroutineFix(nil)
    local upload = Net:SendShareWebRequest(base .. "/echo/x", "", nil, nil)
    local running = Net:StartCoroutineFix(upload)
    expect(running.isDone, false)
    Net:StopCoroutineFix(running)
    expect(running.isDone, true))");
}

}  // namespace
}  // namespace shell
