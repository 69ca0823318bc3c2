// A real HTTP server on 127.0.0.1, with a port of its own, for requests to talk to. Add routes to `routes`, then
// `Listen`; the server answers on its own threads until it is destroyed. It remembers every request that a route
// handled, before the answer goes out.
// It reads no body of a GET, and parses multipart bodies away: `ByteServer` shows those bytes.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <httplib.h>

#include "base/files.h"

namespace support {

class HttpServer {
  std::unique_ptr<httplib::Server> _server;  // Made before `routes`, which names it.

 public:
  struct Received {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
    int clientPort;  // The same for requests that share a connection.
  };

  // PEM files for a server that speaks HTTPS.
  struct Tls {
    base::Path certificate;
    base::Path key;
  };

  explicit HttpServer(const std::optional<Tls>& tls = std::nullopt);
  HttpServer(const HttpServer&) = delete;
  // Lets held requests go, then stops.
  ~HttpServer();

  HttpServer& Listen();
  int port() const { return _port; }
  std::string Url(std::string_view path) const;

  // What came in, in the order in which the routes were done with it.
  std::vector<Received> received() const;

  // For a handler: waits for a pass from `Release`, or for the end of the server. `held` counts those waiting.
  void Hold();
  // Lets this many held handlers go on, now or when they come; all of them, from now on, without a count.
  void Release(int count);
  void Release();
  int held() const;

  httplib::Server& routes;

 private:
  std::string _scheme;
  mutable std::mutex _mutex;
  std::condition_variable _released;
  std::vector<Received> _received;
  int _held = 0;
  int _passes = 0;
  bool _open = false;
  int _port = 0;
  std::thread _thread;
};

}  // namespace support
