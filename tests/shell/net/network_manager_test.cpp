#include "shell/net/network_manager.h"

#include "base/format.h"
#include "support/player_test_base.h"
#include "support/tcp_peer.h"

namespace shell {
namespace {

using support::Frame;
using support::TcpPeer;
using support::TcpServer;
using testing::ElementsAre;
using testing::HasSubstr;

// Connections whose peers send frames and close: once the close is heard, every body has been taken.
class NetworkManagerTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Lua(R"(
      closed = {}
      function open(name, port)
        local connection = CS.Pavex.NetworkManager.Instance:CreateConnection()
        connection.OnClosed = function(_, code, text) closed[name] = text end
        connection:SetHostPort("127.0.0.1", port)
        connection:Connect()
        _G[name] = connection
      end)");
  }

  // Opens the global connection `name` without a receive handler; `closed[name]` is set when its worker ends.
  TcpPeer Open(std::string_view name) {
    Lua(base::Format("open('{0}', {1})", name, server.port()));
    return server.Accept();
  }

  void SendAndClose(TcpPeer& peer, const std::vector<std::string>& bodies) {
    std::string frames;
    for (const std::string& body : bodies) frames += Frame(body);
    peer.Send(frames);
    peer.Close();
  }

  TcpServer server;
};

TEST_F(NetworkManagerTest, ABurstOfBodiesIsSpreadOverFramesByTheTimeBudget) {
  TcpPeer peer = Open("c");
  std::vector<std::string> bodies;
  bodies.reserve(1000);
  for (int index = 0; index < 1000; ++index) bodies.push_back(std::to_string(index));
  SendAndClose(peer, bodies);
  ASSERT_TRUE(StepUntil("closed.c"));

  // Each body takes a millisecond of the clock that times the budget of 50 ms.
  std::vector<std::string> delivered;
  Eval<std::shared_ptr<RkTcpNetwork>>("c")->ReceivePkgHandle = [&](const Bytes& body) {
    delivered.emplace_back(body->view());
    clock->Advance(0.001);
  };
  std::vector<size_t> perFrame;
  for (size_t before = 0; delivered.size() < bodies.size(); before = delivered.size()) {
    Step();
    perFrame.push_back(delivered.size() - before);
    ASSERT_LT(perFrame.size(), 100);
  }
  EXPECT_EQ(delivered, bodies);
  // A frame may end early where the bodies that arrived in one piece run out; the next piece waits for the next frame.
  EXPECT_THAT(perFrame, testing::Each(testing::Le(51)));
  EXPECT_THAT(perFrame, testing::Contains(testing::Ge(50)));
  EXPECT_GE(perFrame.size(), 20);
}

TEST_F(NetworkManagerTest, BodiesWaitForTheirHandlerAndOneThatFailsIsDropped) {
  TcpPeer peer = Open("c");
  SendAndClose(peer, {"a", "bad", "c"});
  ASSERT_TRUE(StepUntil("closed.c"));
  Lua(R"(
    heard = {}
    c.ReceivePkgHandle = function(body)
      heard[#heard + 1] = body:ToString()
      if body:ToString() == "bad" then error("cannot read it") end
    end)");
  Step();
  Lua(R"(expect(heard, {"a", "bad"}))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Got the fucking exception :")));

  TcpPeer late = Open("late");
  SendAndClose(late, {"l"});
  ASSERT_TRUE(StepUntil("closed.late"));
  Lua(R"(late.ReceivePkgHandle = function(body) heard[#heard + 1] = body:ToString() end)");
  Step();
  Lua(R"(expect(heard, {"a", "bad", "c", "l"}))");  // The failed body is not offered again.
}

TEST_F(NetworkManagerTest, AHandlerThatRemovesItselfLeavesTheRestForTheNext) {
  TcpPeer peer = Open("c");
  SendAndClose(peer, {"a", "b", "c"});
  ASSERT_TRUE(StepUntil("closed.c"));
  Lua(R"(
    heard = {}
    c.ReceivePkgHandle = function(body)
      heard[#heard + 1] = body:ToString()
      c.ReceivePkgHandle = nil
    end)");
  Step(2);
  Lua(R"(
    expect(heard, {"a"})
    c.ReceivePkgHandle = function(body) heard[#heard + 1] = body:ToString() end)");
  Step();
  Lua(R"(expect(heard, {"a", "b", "c"}))");
}

TEST_F(NetworkManagerTest, AHandlerMayDisposeItsOwnConnection) {
  TcpPeer first = Open("first");
  TcpPeer second = Open("second");
  Lua(R"(
    heard = {}
    first.ReceivePkgHandle = function(body)
      heard[#heard + 1] = body:ToString()
      CS.Pavex.NetworkManager.Instance:DisposeSocket(first)
    end
    second.ReceivePkgHandle = function(body) heard[#heard + 1] = body:ToString() end)");
  first.Send(Frame("1a") + Frame("1b"));
  ASSERT_TRUE(StepUntil("#heard == 1"));
  second.Send(Frame("2a"));
  ASSERT_TRUE(StepUntil("#heard == 2"));
  Step(3);
  Lua(R"(expect(heard, {"1a", "2a"}); assert(not first:IsConnect() and second:IsConnect()))");
  EXPECT_TRUE(first.WaitForClose()) << "disposed, which closed the socket";
  EXPECT_EQ(NetworkManager::Instance().socketList.size(), 1);

  Lua("CS.Pavex.NetworkManager.Instance:Dispose()");
  EXPECT_TRUE(second.WaitForClose());
  EXPECT_TRUE(NetworkManager::Instance().socketList.empty());
}

}  // namespace
}  // namespace shell
