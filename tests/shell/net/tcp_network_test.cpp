#include <thread>

#include "base/format.h"
#include "shell/net/network_manager.h"
#include "support/player_test_base.h"
#include "support/tcp_peer.h"

namespace shell {
namespace {

using support::Frame;
using support::TcpPeer;
using support::TcpServer;
using testing::ElementsAre;
using testing::HasSubstr;

// `open(port, setup)` makes a connection whose handlers write what they hear to `log`, lets `setup` prepare it, and
// connects it. Bodies are logged as strings.
constexpr std::string_view kHelpers = R"lua(
  Net = CS.Pavex.NetworkManager.Instance
  function frame(body) return string.pack(">i4", #body) .. body end
  function clear(list) for key in pairs(list) do list[key] = nil end end
  function open(port, setup)
    local connection, log = Net:CreateConnection(), {}
    local function record(kind)
      return function(sender, code, text)
        assert(rawequal(sender, connection))
        log[#log + 1] = {kind, code, text}
      end
    end
    connection.OnConnect, connection.OnClosed = record("connect"), record("closed")
    connection.OnPoorNetWarning = record("poor")
    connection.ReceivePkgHandle = function(body) log[#log + 1] = body:ToString() end
    connection:SetHostPort("127.0.0.1", port)
    if setup then setup(connection) end
    connection:Connect()
    return connection, log
  end
)lua";

// The scrambling as the game server does it, written out again so that the two sides are checked against each other.
std::string Scrambled(std::string body, std::string_view key, size_t step) {
  for (size_t index = 0; index < body.size() / step; ++index) body[index * step] ^= key[index % key.size()];
  return body;
}

class TcpNetworkTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Lua(kHelpers);
  }

  // Opens `c` and `log` against the server and waits until it is connected.
  TcpPeer Open(std::string_view setup = "nil") {
    Lua(base::Format("c, log = open({0}, {1})", server.port(), setup));
    TcpPeer peer = server.Accept();
    EXPECT_TRUE(StepUntil("#log > 0"));
    Lua(R"(expect(log, {{"connect", 0, "Connect successfully"}}); assert(c:IsConnect()); clear(log))");
    return peer;
  }

  // Until the worker has taken all that has arrived.
  void AwaitReceived() { ASSERT_TRUE(StepUntil("c.ClientSocket.Available == 0")); }

  TcpServer server;
};

TEST_F(TcpNetworkTest, ScramblesBodiesBothWaysAndJoinsFramesCutAnywhere) {
  TcpPeer peer = Open("function(c) c:SetGamePaused(true); c:SetDynaKey('zz', 2); c:SetDynaKey('k3y', 0) end");
  const std::string key = "k3y";
  const std::string longBody(1300, 'L');

  Lua(R"(c:SendMessage(frame("hello world")); c:SendMessage(frame(string.rep("L", 1300))))");
  EXPECT_EQ(peer.ReceiveFrame(), Frame(Scrambled("hello world", key, 2)));
  EXPECT_EQ(peer.ReceiveFrame(), Frame(Scrambled(longBody, key, 2))) << "sent in pieces of 512 bytes";

  const std::string stream = Frame(Scrambled("first", key, 2)) + Frame(Scrambled(longBody, key, 2)) +
                             Frame(Scrambled("x", key, 2)) + Frame(Scrambled("last", key, 2));
  size_t offset = 0;
  for (const size_t cut : {size_t{1}, 3UL, 4UL, 7UL, 12UL, 600UL, 1313UL, 1320UL, 1321UL, stream.size()}) {
    peer.Send(std::string_view(stream).substr(offset, cut - offset));
    offset = cut;
    AwaitReceived();
  }
  ASSERT_TRUE(StepUntil("#log == 4"));
  Lua(R"(expect(log, {"first", string.rep("L", 1300), "x", "last"}))");
}

TEST_F(TcpNetworkTest, SkipsEmptyFramesAndEndsAtANegativeLength) {
  TcpPeer peer = Open();
  peer.Send(Frame("a") + Frame("") + Frame("b") + std::string("\xff\xff\xff\xfe", 4) + Frame("never"));
  ASSERT_TRUE(StepUntil("#log == 4"));
  Lua(R"(expect(log, {"a", "b", {"closed", -4, "Receive from server a frame of negative length:-2"},
                      {"closed", -4, "thread end"}}))");
  EXPECT_FALSE(Eval<bool>("c:IsConnect()"));
}

TEST_F(TcpNetworkTest, ReportsAPeerThatClosesMidFrame) {
  TcpPeer peer = Open();
  peer.Send(Frame("whole") + Frame("cut short").substr(0, 7));
  peer.Close();
  ASSERT_TRUE(StepUntil("#log == 3"));
  Lua(R"(expect(log, {"whole", {"closed", -3, "receive from server 0 bytes,closed it\nObject name: 'DisposeEX'."},
                      {"closed", -3, "thread end"}}))");
}

TEST_F(TcpNetworkTest, EndsWhenAFrameCannotFitTheReceiveBuffer) {
  TcpPeer peer = Open();
  // The largest length there is: its comparison must not wrap around.
  const int size = NetworkManager::kMaxReceiveBuffer;
  // Ten mebibytes outrun the socket's buffers: the peer sends from a thread of its own while frames go on, since
  // the connection may wait for the main thread before it reads on.
  std::thread sender([&] { peer.Send(std::string("\x7f\xff\xff\xff", 4) + std::string(size - 4, 'o')); });
  const bool ended = StepUntil("#log == 2");
  sender.join();  // The connection's end stops the sending too.
  ASSERT_TRUE(ended);
  Lua(R"(expect(log, {{"closed", -4, "Receive from sever no enough buff size:)" + std::to_string(size) +
      R"("}, {"closed", -4, "thread end"}}))");
}

TEST_F(TcpNetworkTest, AConnectionThatIsRefusedEndsWithoutAnotherWord) {
  Lua(base::Format("c, log = open({0})", TcpServer::ClosedPort()));
  ASSERT_TRUE(StepUntil("#log > 0"));
  Lua(R"(expect(log, {{"closed", -11, "thread end"}}); assert(not c:IsConnect() and c.ClientSocket == nil))");
}

TEST_F(TcpNetworkTest, HeartbeatsAfterSilenceWarnOfAPoorNetworkAndGiveUp) {
  TcpPeer peer = Open();
  Step(1, 100);  // Without a heartbeat frame, silence is harmless.
  Lua(R"(c:SetTickMsgCopy(frame("ping")); c:SetTickParam(6, 3000))");
  const auto beats = [&](int count) {
    for (int beat = 0; beat < count; ++beat) {
      if (beat > 0) Step(1, 3.5);
      EXPECT_EQ(peer.ReceiveFrame(), Frame("ping"));
    }
  };
  beats(3);
  ASSERT_TRUE(StepUntil("#log == 1"));
  peer.Send(Frame("pong"));  // Any data starts the count again.
  ASSERT_TRUE(StepUntil("#log == 2"));
  Step(1, 3.5);
  beats(5);
  Step(1, 3.5);
  ASSERT_TRUE(StepUntil("#log == 7"));
  Lua(R"(expect(log, {{"poor", 2, "tick msg"}, "pong", {"poor", 2, "tick msg"}, {"poor", 3, "tick msg"},
                      {"poor", 4, "tick msg"}, {"poor", 5, "tick msg"}, {"closed", -9, "thread end"}}))");
}

TEST_F(TcpNetworkTest, AnEmptyKeyFailsBodiesAndEndsAtTheFirstSend) {
  TcpPeer peer = Open("function(c) c:SetDynaKey('', 3) end");
  peer.Send(Frame("abcdef") + Frame("ab"));
  ASSERT_TRUE(StepUntil("#log == 1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tcp receive package err : the scrambling key has no bytes")));
  Lua(R"(c:SendMessage(frame("abcdef")))");
  ASSERT_TRUE(StepUntil("#log == 3"));
  Lua(R"(expect(log, {"ab", {"closed", -2, "the scrambling key has no bytes"}, {"closed", -2, "thread end"}}))");
}

TEST_F(TcpNetworkTest, AnEndedConnectionReconnectsOnlyAfterItsWorkerIsStopped) {
  TcpPeer first = Open();
  Lua("c:CloseByManul()");
  ASSERT_TRUE(StepUntil("#log == 1"));
  EXPECT_TRUE(first.WaitForClose());
  // A stop that the worker meets in the middle of a pass ends it with -7.
  Lua(R"(assert(log[1][2] == 0 or log[1][2] == -7); expect(log[1][3], "thread end"); clear(log); c:Connect())");
  EXPECT_FALSE(server.HasClient(std::chrono::milliseconds(300))) << "the ended worker is still held";
  EXPECT_EQ(Eval<std::shared_ptr<RkTcpNetwork>>("c")->status(), SOCKSTAT::READYFORCONNECT);

  Lua("c:StopAllThread(); c:Connect()");
  TcpPeer second = server.Accept();
  ASSERT_TRUE(StepUntil("#log == 1"));
  Lua("clear(log); c:Connect()");  // While connected: closes and connects anew.
  EXPECT_TRUE(second.WaitForClose());
  TcpPeer third = server.Accept();
  ASSERT_TRUE(StepUntil("#log == 2"));
  Lua(R"(expect({log[1][1], log[1][3], log[2]}, {"closed", "thread end", {"connect", 0, "Connect successfully"}}))");

  // Disposed at once, before its worker may even have a socket: the worker is joined, not waited for without end.
  Lua(
      base::Format("other = Net:CreateConnection(); other:SetHostPort('127.0.0.1', {0}); other:Connect(); "
                   "Net:DisposeSocket(other)",
                   server.port()));
  if (server.HasClient(std::chrono::milliseconds(0))) {
    EXPECT_TRUE(server.Accept().WaitForClose());
  }

  Lua("Net:DisposeSocket(c); c:Connect()");
  EXPECT_TRUE(third.WaitForClose());
  EXPECT_FALSE(server.HasClient(std::chrono::milliseconds(300))) << "a disposed connection stays closed";
  EXPECT_TRUE(NetworkManager::Instance().socketList.empty());
}

}  // namespace
}  // namespace shell
