// Where scripts open and close their TCP connections, and the pump that hands each connection's received bodies and
// events to them once a frame. Made when a script first asks for it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "shell/core/singleton.h"
#include "shell/net/tcp_network.h"

namespace shell {

class NetworkManager final : public MonoSingleton<NetworkManager> {
 public:
  static constexpr int kMaxBytesOnceSent = 2 * 1024 * 1024;
  static constexpr int kMaxReceiveBuffer = 10 * 1024 * 1024;

  // Closed until the script connects it.
  std::shared_ptr<RkTcpNetwork> CreateConnection();
  // Forgets the connection and disposes it, which waits for its worker.
  void DisposeSocket(RkNetworkBase* connection);
  // Disposes every connection, in the order they were made.
  void Dispose() override;

  // The live connections, in the order they were made. One stays here after its worker ends.
  std::vector<std::shared_ptr<RkNetworkBase>> socketList;

 private:
  void Update() override;
  void OnDestroy() override { Dispose(); }
};

}  // namespace shell
