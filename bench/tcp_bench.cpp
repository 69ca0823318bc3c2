/*
 * Measures a game connection over loopback in both directions: how fast one large frame goes out,
 * and what a received body costs in allocations. Both benchmarks build a Connected first, then
 * drive the connection from one side and the peer from the other.
 */
#include "measure.h"
#include "shell/net/network_manager.h"
#include "support/sandbox.h"
#include "support/tcp_peer.h"

namespace bench {
namespace {

using shell::NetworkManager;
using shell::RkTcpNetwork;

// A connection to a loopback server, with its peer.
struct Connected {
  // The peer is optional because it exists only once the server has accepted, which needs Connect
  // to have been called. The player's frames are then stepped until the connection reports itself
  // connected.
  Connected() {
    sandbox.player();
    connection = NetworkManager::Instance().CreateConnection();
    connection->SetHostPort("127.0.0.1", server.port());
    connection->Connect();
    peer.emplace(server.Accept());
    if (!sandbox.StepUntil([&] { return connection->IsConnect(); })) throw base::Error("not connected");
  }

  // Declared first and so destroyed last, after the peer, the connection and the server.
  support::Sandbox sandbox;
  support::TcpServer server;
  std::shared_ptr<RkTcpNetwork> connection;
  std::optional<support::TcpPeer> peer;
};

void TcpSendPacing(benchmark::State& state) {
  constexpr int kBody = 20 * 1024;
  Connected connected;
  const std::string frame = support::Frame(std::string(kBody, 'p'));
  for (auto _ : state) {
    const double seconds = SecondsOf([&] {
      connected.connection->SendMessage(std::make_shared<reflect::ByteArray>(frame));
      connected.peer->Receive(frame.size());
    });
    Report(state).Note("bytes per second sent", frame.size() / seconds);
  }
}
BENCHMARK(TcpSendPacing)->Iterations(1)->Unit(benchmark::kSecond);

void TcpReceivedBodies(benchmark::State& state) {
  constexpr int kBodies = 2000;
  Connected connected;
  int delivered = 0;
  connected.connection->ReceivePkgHandle = [&](const shell::Bytes&) { ++delivered; };
  std::string frames;
  for (int body = 0; body < kBodies; ++body) frames += support::Frame(std::string(100, 'b'));
  const auto flow = [&] {
    // Each run counts from zero, since the wait ends only at exactly 2000 deliveries.
    delivered = 0;
    connected.peer->Send(frames);
    if (!connected.sandbox.StepUntil([&] { return delivered == kBodies; })) throw base::Error("bodies missing");
  };
  flow();  // Fills the pool and the lists.
  for (auto _ : state) {
    Report(state).Note("main-thread allocations per body", AllocationsOf(flow) / static_cast<double>(kBodies));
  }
}
BENCHMARK(TcpReceivedBodies)->Iterations(1);

}  // namespace
}  // namespace bench
