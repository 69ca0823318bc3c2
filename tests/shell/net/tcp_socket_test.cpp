#include "shell/net/tcp_socket.h"

#include <cerrno>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/tcp_peer.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

TEST(TcpSocketTest, SendingToAPeerThatIsGoneFailsWithoutASignal) {
  support::TcpServer server;
  const SocketAddress address = TcpSocket::Resolve("127.0.0.1", server.port()).front();
  TcpSocket socket(address);
  socket.Connect(address, 5s);
  server.Accept().Reset();
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!socket.Wait(10ms).readable) ASSERT_LT(std::chrono::steady_clock::now(), deadline);

  std::vector<int> errors;
  errors.reserve(3);
  for (int attempt = 0; attempt < 3; ++attempt) errors.push_back(socket.Send("x").error);
  EXPECT_THAT(errors, testing::Contains(EPIPE)) << "which would raise SIGPIPE and end the process";
  EXPECT_FALSE(socket.Connected());
}

}  // namespace
}  // namespace shell
