// A loopback server that reads each request whole, as the bytes that came, and gives each the same reply on a
// connection of its own. It shows exactly what a client sent, which a full server would parse away.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/descriptor.h"

namespace support {

class ByteServer {
 public:
  // The reply's body; it goes out with status 200.
  explicit ByteServer(std::string body = "ok");
  ByteServer(const ByteServer&) = delete;
  ~ByteServer();

  std::string Url(std::string_view path) const;
  // Each request's head and body, in order of arrival.
  std::vector<std::string> received() const;

 private:
  void Serve();
  void Answer(const base::Descriptor& connection);

  std::string _reply;
  base::Descriptor _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _received;
  std::thread _thread;
};

}  // namespace support
