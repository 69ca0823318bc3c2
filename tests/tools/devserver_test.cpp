/*
 * Drives a development server over HTTP and over its framed TCP port, and checks its replies
 * together with the lines it prints. `Running` builds a temporary tree, starts the server inside
 * the test process and records its output; one fixture adds HTTP helpers to it, the other a Lua
 * player. Tokens age by a manual clock and faults are switched on through `SetFaults`, so expiry
 * and failures need no real waiting. The last test starts the program itself and covers its
 * options, exit status and signal handling.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include "base/files.h"
#include "base/format.h"
#include "devserver/dev_server.h"
#include "support/player_test_base.h"
#include "support/process.h"
#include "support/tcp_peer.h"

namespace devserver {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr const char* kBundle = "halvane_v2/android/a.assetbundle";
constexpr const char* kCollectorToken = "collector-7f3a";
constexpr const char* kAccessKey = "key_0123456789a";
constexpr int kLifetime = 60;

// A server on free ports over a tree of one bundle of 1000 bytes, whose lines are kept.
class Running {
 public:
  // `adjust` runs after the defaults are set and before the server is built, so a test can
  // override them. The options hold the address of `clock` and a lambda over `this`, so the object
  // must stay where it is while the server runs; the mutex member rules out copies and moves.
  explicit Running(std::function<void(ServerOptions&)> adjust = {}) {
    // The letters repeat every 26 bytes, so a slice from a wrong offset shows unless it is off by
    // a multiple of 26. Byte 10 is 'k', byte 500 is 'g' (500 % 26 = 6).
    for (int index = 0; index < 1000; ++index) bytes += static_cast<char>('a' + index % 26);
    base::ReplaceFile(tree() / kBundle, bytes);
    ServerOptions options{.root = tree(), .httpPort = 0, .tcpPort = 0};
    options.collectorToken = kCollectorToken;
    options.accessKey = kAccessKey;
    options.tokenLifetime = kLifetime;
    options.clock = &clock;
    options.print = [this](const std::string& line) {
      const std::lock_guard lock(_mutex);
      _lines.push_back(line);
    };
    if (adjust) adjust(options);
    server = std::make_unique<DevServer>(std::move(options));
    client = std::make_unique<httplib::Client>("127.0.0.1", server->httpPort());
  }

  base::Path tree() const { return folder / "tree"; }

  // The server's threads print into the lines, so they stop before the lines go.
  ~Running() {
    client.reset();
    server.reset();
  }

  std::vector<std::string> lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
  }

  support::TemporaryFolder folder;
  std::string bytes;
  engine::ManualClock clock;
  std::unique_ptr<DevServer> server;
  std::unique_ptr<httplib::Client> client;

 private:
  // These two are declared after `server`, so by default they would be destroyed before it; the
  // explicit resets in the destructor turn that order round.
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

class DevServerTest : public testing::Test, public Running {
 protected:
  httplib::Result Get(const std::string& path, httplib::Headers headers = {}) { return client->Get(path, headers); }

  httplib::Result Post(const std::string& path, const std::string& authorization, const std::string& body) {
    return client->Post(path, {{"Authorization", authorization}}, body, "application/json");
  }
};

TEST_F(DevServerTest, ServesFilesWholeOrOneRangeAndNothingOutsideTheTree) {
  // A range is clamped to the end of the file (995-5000 gives the last 5 bytes), and `-5` counts
  // from the end. A list of ranges is answered with the whole file. Offset 1000 lies just past the
  // last byte, 999, and `-0` asks for nothing, so both get 416 and no body.
  const struct {
    std::string range;
    int status;
    std::string contentRange;
    int64_t first;
    int64_t length;
  } cases[] = {
      {"", 200, "", 0, 1000},
      {"bytes=10-19", 206, "bytes 10-19/1000", 10, 10},
      {"bytes=990-", 206, "bytes 990-999/1000", 990, 10},
      {"bytes=-5", 206, "bytes 995-999/1000", 995, 5},
      {"bytes=995-5000", 206, "bytes 995-999/1000", 995, 5},
      {"bytes=0-1,5-6", 200, "", 0, 1000},
      {"bytes=1000-", 416, "bytes */1000", 0, 0},
      {"bytes=-0", 416, "bytes */1000", 0, 0},
  };
  for (const auto& [range, status, contentRange, first, length] : cases) {
    SCOPED_TRACE(range);
    httplib::Headers headers;
    if (!range.empty()) headers.emplace("Range", range);
    const httplib::Result result = Get(std::string("/") + kBundle, headers);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, status);
    EXPECT_EQ(result->get_header_value("Content-Range"), contentRange);
    EXPECT_EQ(result->body, bytes.substr(first, length));
  }

  // The file sits beside `tree`, where one `..` from the root would lead; `%2e%2e` is the same
  // step percent-encoded. `/halvane_v2` is a folder, which is answered with 404 as well.
  base::ReplaceFile(folder / "secret.txt", "not to be served");
  for (const std::string path :
       {"/halvane_v2/android/missing", "/halvane_v2", "/../secret.txt", "/%2e%2e/secret.txt"}) {
    SCOPED_TRACE(path);
    const httplib::Result result = Get(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
  }
}

TEST_F(DevServerTest, FaultsHitTheirPathsAsOftenAsAskedThenTheFileIsServedAsItIs) {
  const std::string path = std::string("/") + kBundle;
  // Each path has its own count: the bundle's two failures do not use up those of the server list,
  // so the request for it after the loop still fails.
  server->SetFaults({.status = {{kBundle, 503}, {"server_list.json", 500}}, .times = 2});
  for (int attempt = 0; attempt < 2; ++attempt) {
    const httplib::Result failed = Get(path);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 503);
    EXPECT_THAT(failed->body, HasSubstr("<h1>503</h1>"));
  }
  EXPECT_EQ(Get("/server_list.json")->status, 500);
  EXPECT_EQ(Get(path)->body, bytes);

  // A new call replaces the earlier faults. The cut counts bytes sent, not the position in the
  // file: with `bytes=500-` the bytes 500 to 599 arrive.
  server->SetFaults({.cutAfter = {{kBundle, 100}}});
  for (const std::string range : {"", "bytes=500-"}) {
    std::string received;
    httplib::Headers headers;
    if (!range.empty()) headers.emplace("Range", range);
    const httplib::Result cut = client->Get(path, headers, [&](const char* data, size_t length) {
      received.append(data, length);
      return true;
    });
    EXPECT_FALSE(cut) << "the transfer ends short of its length";
    EXPECT_EQ(received, bytes.substr(range.empty() ? 0 : 500, 100));
  }

  server->SetFaults({.corrupted = {kBundle}});
  std::string corrupt = bytes;
  // Byte 500 is inverted, 'g' (0x67) becoming 0x98. The range 450-549 has it at offset 50, while
  // `501-` starts right behind it and must come unchanged.
  corrupt[500] = static_cast<char>(~corrupt[500]);
  EXPECT_EQ(Get(path)->body, corrupt);
  EXPECT_EQ(Get(path, {{"Range", "bytes=450-549"}})->body, corrupt.substr(450, 100)) << "the same byte of the file";
  EXPECT_EQ(Get(path, {{"Range", "bytes=501-"}})->body, bytes.substr(501));

  server->SetFaults({});
  EXPECT_EQ(Get(path)->body, bytes);
}

TEST_F(DevServerTest, RandomFaultsAreOfEveryKindAndASeedPlaysThemAgain) {
  const std::string path = std::string("/") + kBundle;
  // What each request met: "500", "cut N" with the bytes that came, "corrupt" or "whole".
  const auto play = [&](double chance) {
    // Setting the faults anew on each call restarts the random sequence from its seed; the
    // comparison of two runs below relies on it.
    server->SetFaults({.random = Faults::Random{.seed = 7, .chance = chance}});
    std::vector<std::string> met;
    for (int request = 0; request < 60; ++request) {
      std::string received;
      const httplib::Result result = client->Get(path, [&](const char* data, size_t length) {
        received.append(data, length);
        return true;
      });
      // No result means the transfer broke off. Recording how many bytes came makes a replay match
      // in its cut points too, not just in the kinds of fault.
      if (!result) {
        EXPECT_LT(received.size(), bytes.size());
        EXPECT_EQ(received, bytes.substr(0, received.size()));
        met.push_back(base::Format("cut {0}", received.size()));
      } else if (result->status == 500) {
        met.emplace_back("500");
      } else {
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(received.size(), bytes.size());
        met.emplace_back(received == bytes ? "whole" : "corrupt");
      }
    }
    return met;
  };
  const std::vector<std::string> half = play(0.5);
  for (const std::string kind : {"500", "cut ", "corrupt", "whole"}) {
    EXPECT_THAT(half, testing::Contains(StartsWith(kind)));
  }
  EXPECT_EQ(play(0.5), half);
  EXPECT_THAT(play(0), testing::Each("whole"));
}

TEST_F(DevServerTest, IssuesTokensThatCarryBatchesUntilTheyExpire) {
  EXPECT_EQ(Get("/get_logging_access_token?key=wrong")->status, 403);
  const httplib::Result issued = Get(std::string("/get_logging_access_token?key=") + kAccessKey);
  ASSERT_TRUE(issued);
  ASSERT_EQ(issued->status, 200);
  const auto reply = nlohmann::json::parse(issued->body);
  EXPECT_EQ(reply["expires_in"], kLifetime);
  EXPECT_EQ(reply["token_type"], "Bearer");
  const std::string token = reply["access_token"];
  EXPECT_EQ(token.size(), 40U);

  const std::string batch =
      R"({"logName":"projects/p/logs/log_from_client","entries":[{"jsonPayload":{"eid":"1"}},{"jsonPayload":{}}]})";
  // A bad authorization gives 401 and a bad body 400. The lines expected at the end of the test
  // follow the order of these cases.
  const struct {
    std::string authorization;
    std::string body;
    int status;
  } cases[] = {
      {"Bearer " + token, batch, 200}, {token, batch, 401},
      {"Bearer 0123", batch, 401},     {"Bearer " + token, "{\"entries\": [{\"payload\": {}}]}", 400},
      {"Bearer " + token, "[", 400},
  };
  for (const auto& [authorization, body, status] : cases) {
    SCOPED_TRACE(base::Format("{0} {1}", authorization, body));
    EXPECT_EQ(Post(TelemetryEndpoints::kEntriesPath, authorization, body)->status, status);
  }
  // The token still works 59.5 s after it was issued and is refused at exactly 60 s, so the end of
  // the lifetime no longer belongs to it.
  clock.Advance(kLifetime - 0.5);
  EXPECT_EQ(Post(TelemetryEndpoints::kEntriesPath, "Bearer " + token, batch)->status, 200);
  clock.Advance(0.5);
  EXPECT_EQ(Post(TelemetryEndpoints::kEntriesPath, "Bearer " + token, batch)->status, 401);

  // This looks right after the last reply and accepts no extra line, so the server has to print
  // each line before it answers.
  EXPECT_THAT(lines(), ElementsAre("token refused (403): wrong key", "token issued for 60 s",
                                   "logging entries=2 " + batch, "logging refused (401): no bearer token",
                                   "logging refused (401): the token was not issued here",
                                   "logging refused (400): expected \"entries\", each with the object \"jsonPayload\"",
                                   "logging refused (400): the body is not JSON", "logging entries=2 " + batch,
                                   "logging refused (401): the token has expired"));
}

TEST_F(DevServerTest, TakesCollectorRecordsUnderItsTokenAndPrintsEachOnOneLine) {
  // In the raw string, the `\n` is a backslash and a letter, the JSON escape, so the record holds
  // no real line break. The first case puts a space before the record, which the printed line must
  // not show.
  const std::string record = R"({"sourcetype":"launch","event":"eid=6,text=\"a\nb\""})";
  const struct {
    std::string authorization;
    std::string body;
    int status;
  } cases[] = {
      {std::string("Splunk ") + kCollectorToken, " " + record, 200},
      {kCollectorToken, record, 401},
      {"Splunk other", record, 401},
      {std::string("Splunk ") + kCollectorToken, R"({"sourcetype":"launch"})", 400},
      {std::string("Splunk ") + kCollectorToken, "eid=6", 400},
  };
  for (const auto& [authorization, body, status] : cases) {
    SCOPED_TRACE(base::Format("{0} {1}", authorization, body));
    EXPECT_EQ(Post(TelemetryEndpoints::kCollectorPath, authorization, body)->status, status);
  }
  EXPECT_THAT(lines(), ElementsAre("collector " + record, "collector refused (401): wrong authorization",
                                   "collector refused (401): wrong authorization",
                                   "collector refused (400): expected the texts \"sourcetype\" and \"event\"",
                                   "collector refused (400): the body is not JSON"));

  // A second server with its own folder and lines, whose credentials `adjust` replaces. Both
  // endpoints answer 403 here, where the collector above gave 401 for a wrong header.
  const Running unconfigured([](ServerOptions& options) { options.collectorToken = options.accessKey = ""; });
  EXPECT_EQ(unconfigured.client
                ->Post(TelemetryEndpoints::kCollectorPath, {{"Authorization", "Splunk "}}, record, "application/json")
                ->status,
            403);
  EXPECT_EQ(unconfigured.client->Get("/get_logging_access_token?key=")->status, 403);
}

TEST_F(DevServerTest, ListsTheFoldersThatHoldABundleListAndTellsTheGameWhereToConnect) {
  base::ReplaceFile(tree() / "halvane_v2/android/qa/assetbundles_crc_v2.list", "");
  base::ReplaceFile(tree() / "halvane_v2/android/empty/readme.txt", "");
  EXPECT_EQ(Get("/server_list.json")->body, R"({"config":[{"group":"local","dirs":["qa"]}]})");
  const std::string own = R"({"config":[{"group":"qa","dirs":["Alpha"]}]})";
  // A list found in the tree takes precedence over the generated one.
  base::ReplaceFile(tree() / "server_list.json", own);
  EXPECT_EQ(Get("/server_list.json")->body, own);

  // The fixture sets neither key nor step, so the step of 3 and the 16-character key come from the
  // server itself.
  const auto address = nlohmann::json::parse(Get("/game_server.json")->body);
  EXPECT_EQ(
      address,
      nlohmann::json({{"host", "127.0.0.1"}, {"port", server->tcpPort()}, {"key", server->frameKey()}, {"step", 3}}));
  EXPECT_EQ(server->frameKey().size(), 16U);
}

// The game's frames through the shell's own connection, so that both ends scramble alike.
class DevServerFramesTest : public support::PlayerTest, public Running {
 protected:
  // Key and step are fixed because the script below passes the same pair to `SetDynaKey`; both
  // ends must agree on them to read each other's frames.
  DevServerFramesTest()
      : Running([](ServerOptions& options) {
          options.frameKey = "s4mple";
          options.frameStep = 2;
        }) {}
};

TEST_F(DevServerFramesTest, AnswersTheSampleGamesScrambledFrames) {
  // This text goes through `base::Format`, so the braces of an empty Lua table are doubled and
  // `{0}` becomes the port. `replies`, `c` and `connected` are globals because later scripts and
  // conditions use them.
  Lua(base::Format(R"(
    replies = {{}}
    c = CS.Pavex.NetworkManager.Instance:CreateConnection()
    local json = require("pv_cjson")
    c.ReceivePkgHandle = function(body) replies[#replies + 1] = json.decode(body:ToString()) end
    c:SetHostPort("127.0.0.1", {0})
    c:SetDynaKey("s4mple", 2)
    c.OnConnect = function() connected = true end
    c:Connect()
  )",
                   server->tcpPort()));
  ASSERT_TRUE(StepUntil("connected"));
  // Each body gets its length in front as four big-endian bytes: the ping has 14 characters, so 00
  // 00 00 0e. The last two bodies are faulty, yet each must get a reply, which brings the count to
  // five.
  Lua(R"(
    for _, body in ipairs({'{"cmd":"hello"}', '{"cmd":"spin"}', '{"cmd":"ping"}', '{"cmd":"bet"}', 'hello'}) do
      c:SendMessage(string.pack(">i4", #body) .. body)
    end
  )");
  ASSERT_TRUE(StepUntil("#replies == 5"));
  Lua(R"(
    expect(replies[1], {cmd = "hello", text = "The development server is listening."})
    expect(replies[2].cmd, "spin")
    expect(#replies[2].stops, 3)
    for _, stop in ipairs(replies[2].stops) do assert(stop >= 0 and stop < 20 and stop % 1 == 0) end
    expect(replies[3], {cmd = "pong"})
    expect(replies[4], {cmd = "error", text = 'unknown command "bet"'})
    expect(replies[5], {cmd = "error", text = "the frame is not JSON"})
    CS.Pavex.NetworkManager.Instance:DisposeSocket(c)
  )");
  const std::vector<std::string> said = lines();  // And the line of the close, when the server has seen it.
  ASSERT_GE(said.size(), 5U);
  EXPECT_THAT(said[0], StartsWith("tcp connected 127.0.0.1:"));
  EXPECT_EQ(said[1], "tcp hello");
  EXPECT_THAT(said[2], StartsWith("tcp spin ["));  // The heartbeat goes unsaid.
  EXPECT_EQ(said[3], "tcp error: unknown command \"bet\"");
  EXPECT_EQ(said[4], "tcp error: the frame is not JSON");
}

TEST_F(DevServerFramesTest, EndsAConnectionWhoseFrameIsTooLong) {
  // Ours is the client here: a descriptor connected to the server's port.
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET,
                      .sin_port = htons(static_cast<uint16_t>(server->tcpPort())),
                      .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  support::TcpPeer peer(socket);
  // The length reads 0x00100001 = 1048577, one more than 1 MiB, and no body follows, so the server
  // must hang up on the header alone. The explicit 4 keeps the string from ending at its leading
  // zero byte.
  peer.Send(std::string("\x00\x10\x00\x01", 4));
  EXPECT_TRUE(peer.WaitForClose());
}

TEST(DevServerProgramTest, SaysWhereItListensAndStopsOnSigterm) {
  const support::TemporaryFolder tree;
  base::ReplaceFile(tree / kBundle, "bundle");
  // `--fault-times 1` spends the 502 on the first request, so the second gets the file whole. The
  // paths given to `--cut` and `--corrupt` are not the bundle's; they show that the options are
  // accepted.
  support::Process program({support::Program("slotshell-devserver").string(), tree.path().string(), "--port", "0",
                            "--tcp-port", "0", "--fail", std::string(kBundle) + "=502", "--cut", "b=3", "--corrupt",
                            "/c", "--fault-times", "1", "--collector-token", kCollectorToken});
  ASSERT_TRUE(program.WaitForOutput("\n"));
  int http = 0;
  int tcp = 0;
  // Both ports were asked for as 0, so the program's first line is where the test learns the real
  // ones.
  ASSERT_EQ(std::sscanf(program.Output().c_str(), "listening http=%d tcp=%d\n", &http, &tcp), 2) << program.Output();
  EXPECT_GT(tcp, 0);
  httplib::Client client("127.0.0.1", http);
  EXPECT_EQ(client.Get(std::string("/") + kBundle)->status, 502);
  EXPECT_EQ(client.Get(std::string("/") + kBundle)->body, "bundle");
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(program.Output(), HasSubstr("\nstopping on SIGTERM\n"));
  EXPECT_THAT(program.Output(), Not(HasSubstr(kCollectorToken)));

  // One command gives `--cut` no byte count, the other a root that does not exist; its ports of 0
  // keep a taken port from being the cause. Both must end by themselves with status 2.
  for (const std::vector<std::string>& wrong : {std::vector<std::string>{tree.path().string(), "--cut", "b"},
                                                {(tree / "nowhere").string(), "--port", "0", "--tcp-port", "0"}}) {
    std::vector<std::string> command = {support::Program("slotshell-devserver").string()};
    command.insert(command.end(), wrong.begin(), wrong.end());
    support::Process refused(command);
    EXPECT_EQ(refused.Wait(), 2);
    EXPECT_THAT(refused.Output(), AllOf(StartsWith("slotshell-devserver: "), Not(IsEmpty())));
  }
}

}  // namespace
}  // namespace devserver
