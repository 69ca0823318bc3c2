#include "shell/net/network_manager.h"

#include "engine/system/log.h"

namespace shell {

std::shared_ptr<RkTcpNetwork> NetworkManager::CreateConnection() {
  auto connection = std::make_shared<RkTcpNetwork>(kMaxBytesOnceSent, kMaxReceiveBuffer);
  socketList.push_back(connection);
  return connection;
}

void NetworkManager::DisposeSocket(RkNetworkBase* connection) {
  if (!connection) return;
  const std::shared_ptr<RkNetworkBase> kept = Share(*connection);
  std::erase(socketList, kept);
  connection->Dispose();
}

void NetworkManager::Dispose() {
  for (const auto& connection : std::vector(socketList)) connection->Dispose();
  socketList.clear();
}

void NetworkManager::Update() {
  // By index, reading the length anew each time: a handler may dispose connections, this one among them.
  for (size_t index = 0; index < socketList.size(); ++index) {
    const std::shared_ptr<RkNetworkBase> connection = socketList[index];
    engine::Guarded([&] { connection->UpdateNetwork(); });
  }
}

}  // namespace shell
