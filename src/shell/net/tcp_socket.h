// A TCP stream socket of the operating system, closed when it ends. The worker of a connection does all its transfers;
// other threads may only ask what state it is in.
#pragma once

#include <chrono>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include <sys/socket.h>

#include "base/error.h"
#include "reflect/object.h"

namespace shell {

// The error of using a socket or a connection that is no longer there. Its text names the object.
class ObjectDisposedError : public base::Error {
 public:
  ObjectDisposedError(std::string_view objectName, const std::string& message)
      : Error(message + "\nObject name: '" + std::string(objectName) + "'.") {}
};

struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

class TcpSocket final : public reflect::Object {
 public:
  struct Readiness {
    bool readable = false;  // Also when the peer has closed or an error waits to be read.
    bool writable = false;
    bool failed = false;
  };

  // What a send or a receive did: `error` is 0 or the system's error number. Neither waits; when it would have to,
  // nothing is moved and `blocked` is set. A receive of nothing else means that the peer has closed.
  struct Transfer {
    size_t count = 0;
    int error = 0;
    bool blocked = false;
  };

  // Every address of `host`, a name or a numeric address. Throws `base::Error` when there is none.
  static std::vector<SocketAddress> Resolve(const std::string& host, int port);

  // The system's short name of an error number, such as "ECONNRESET".
  static std::string ErrorName(int error);

  // Throws `base::Error` when the system has no socket to give. Using a closed one throws `ObjectDisposedError`.
  explicit TcpSocket(const SocketAddress& address);
  TcpSocket(const TcpSocket&) = delete;
  ~TcpSocket() override { Close(); }

  // Throws `base::Error`, with "TimeOut Exception" when the peer takes longer than `timeout`.
  void Connect(const SocketAddress& address, std::chrono::milliseconds timeout);

  // Keep-alive probes on; sends and receives given up after `timeout` (they never block anyway).
  void SetOptions(std::chrono::milliseconds timeout);

  Readiness Wait(std::chrono::microseconds timeout) const;
  // Never raises SIGPIPE.
  Transfer Send(std::span<const char> bytes);
  Transfer Receive(std::span<char> bytes);

  // Any thread. Connected until a transfer fails or the socket is closed.
  bool Connected() const;
  // Bytes that have arrived and wait to be received; any thread.
  int Available() const;

  void Close();

 private:
  int Descriptor() const;

  mutable std::mutex _mutex;  // Guards closing against the questions of other threads.
  int _descriptor = -1;
  bool _connected = false;
};

}  // namespace shell
