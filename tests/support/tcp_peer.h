// A plain TCP server on 127.0.0.1, on a port of the system's choice, and the peers it accepts: the far end of the
// shell's connections in tests. Blocking sockets; every wait gives up after 30 seconds with a `base::Error`.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace support {

// A whole frame as the game server sends it: the 32-bit big-endian length, then the body.
std::string Frame(std::string_view body);

class TcpPeer {
 public:
  explicit TcpPeer(int descriptor) : _descriptor(descriptor) {}
  TcpPeer(TcpPeer&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  TcpPeer(const TcpPeer&) = delete;
  ~TcpPeer() { Close(); }

  // A peer that has gone is not an error.
  void Send(std::string_view bytes);
  // Exactly `count` bytes.
  std::string Receive(size_t count);
  // The length and the body, as they came.
  std::string ReceiveFrame();
  // Whether the other end closes, rather than sending anything, within 30 seconds.
  bool WaitForClose();
  void Close();
  // Closes at once, with a reset in place of the orderly goodbye.
  void Reset();

 private:
  int _descriptor;
};

class TcpServer {
 public:
  TcpServer();
  TcpServer(const TcpServer&) = delete;
  ~TcpServer();

  int port() const { return _port; }
  TcpPeer Accept();
  // Whether a client is waiting to be accepted, or arrives within `wait`.
  bool HasClient(std::chrono::milliseconds wait);

  // A port of 127.0.0.1 where nobody listens.
  static int ClosedPort();

 private:
  int _descriptor;
  int _port;
};

}  // namespace support
