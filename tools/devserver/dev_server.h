// The development server: the packed tree over HTTP with ranges, the telemetry posts and their tokens, the
// development server list, the sample game's address, and the game's frames over TCP. Everything listens on
// 127.0.0.1 only and runs on threads of its own from construction until destruction.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "devserver/fault_book.h"
#include "devserver/frame_server.h"
#include "devserver/printer.h"
#include "devserver/server_options.h"
#include "devserver/telemetry_endpoints.h"
#include "devserver/tree_files.h"
#include "engine/system/clock.h"

namespace httplib {
class Server;
}

namespace devserver {

class DevServer {
 public:
  static constexpr const char* kServerListPath = "/server_list.json";
  static constexpr const char* kGameServerPath = "/game_server.json";

  // Throws `base::Error` when a port cannot be had.
  explicit DevServer(ServerOptions options);
  DevServer(const DevServer&) = delete;
  // Stops at once; transfers under way are cut.
  ~DevServer();

  int httpPort() const { return _httpPort; }
  int tcpPort() const { return _frames->port(); }
  std::string Url(std::string_view path) const;

  // The frames' key: the one given, or the one made at construction.
  const std::string& frameKey() const { return _frameKey; }

  // From the next request on; the counts of the faults start again.
  void SetFaults(Faults faults) { _faults.Replace(std::move(faults)); }

 private:
  void AddRoutes();

  const ServerOptions _options;
  const engine::SystemClock _systemClock;
  const Printer _print;
  const std::string _frameKey;
  FaultBook _faults;
  TokenIssuer _tokens;
  TelemetryEndpoints _telemetry;
  TreeFiles _tree;
  std::unique_ptr<httplib::Server> _http;
  int _httpPort = 0;
  std::unique_ptr<FrameServer> _frames;
  std::atomic<bool> _listened = false;  // The listener has returned.
  std::thread _listener;
};

}  // namespace devserver
