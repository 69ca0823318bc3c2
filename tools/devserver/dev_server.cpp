#include "devserver/dev_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/format.h"
#include "base/text.h"
#include "reflect/json.h"

namespace devserver {
namespace {

constexpr int kWorkers = 32;  // Each keeps one connection alive at a time.
// Seconds that an idle connection is kept; the server waits for them when it stops.
constexpr int kKeepAlive = 1;
constexpr size_t kMaxPost = 64 << 20;

// What a request's path is called in the faults: without the leading "/".
std::string_view FaultPath(const httplib::Request& request) { return std::string_view(request.path).substr(1); }

// A route's pattern that matches the path and nothing else.
std::string Exactly(std::string_view path) { return base::ReplaceAll(path, ".", "\\."); }

std::string ErrorPage(int status) {
  return base::Format("<!DOCTYPE html>\n<html><head><title>{0}</title></head><body><h1>{0}</h1></body></html>\n",
                      status);
}

}  // namespace

DevServer::DevServer(ServerOptions options)
    : _options(std::move(options)),
      _print(_options.print),
      _frameKey(_options.frameKey ? *_options.frameKey : RandomHex(8)),
      _faults(_options.faults),
      _tokens(_options.clock ? *_options.clock : _systemClock, _options.tokenLifetime),
      _telemetry(_options.collectorToken, _options.accessKey, _tokens, _print),
      _tree(_options.root),
      _http(std::make_unique<httplib::Server>()) {
  if (!std::filesystem::is_directory(_options.root)) throw base::Error(_options.root.string() + ": no such folder");
  shell::ScrambleKey key;
  if (!_frameKey.empty()) key.bytes = _frameKey;
  key.step = _options.frameStep;
  _frames = std::make_unique<FrameServer>(_options.tcpPort, key, _print);

  AddRoutes();
  _http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  _http->set_payload_max_length(kMaxPost);
  _http->set_keep_alive_max_count(1000);
  _http->set_keep_alive_timeout(kKeepAlive);
  _httpPort = _options.httpPort == 0                                ? _http->bind_to_any_port("127.0.0.1")
              : _http->bind_to_port("127.0.0.1", _options.httpPort) ? _options.httpPort
                                                                    : -1;
  if (_httpPort <= 0) throw base::Error(base::Format("cannot listen on 127.0.0.1:{0} for HTTP", _options.httpPort));
  _listener = std::thread([this] {
    _http->listen_after_bind();
    _listened = true;
  });
}

DevServer::~DevServer() {
  // A stop that came before the listening began would be lost, and the listener would wait for ever.
  while (!_http->is_running() && !_listened) std::this_thread::yield();
  _http->stop();
  _listener.join();
}

std::string DevServer::Url(std::string_view path) const {
  return base::Format("http://127.0.0.1:{0}{1}", _httpPort, path);
}

void DevServer::AddRoutes() {
  using httplib::Request;
  using httplib::Response;
  // Every route meets the faults of its path first: a status fault answers in its place.
  const auto guarded = [this](auto handle) {
    return [this, handle](const Request& request, Response& response) {
      const FaultBook::Hit hit = _faults.Take(FaultPath(request));
      if (hit.status) {
        response.status = *hit.status;
        response.set_content(ErrorPage(*hit.status), "text/html");
        _print(base::Format("fault {0} for {1}", *hit.status, request.path));
        return;
      }
      if (hit.cutAfter || hit.cutShare) _print("fault cut for " + request.path);
      if (hit.corrupted) _print("fault corrupt for " + request.path);
      handle(request, response, hit);
    };
  };
  const auto answer = [](Response& response, const TelemetryEndpoints::Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  };

  _http->Post(Exactly(TelemetryEndpoints::kCollectorPath),
              guarded([this, answer](const Request& request, Response& response, const FaultBook::Hit&) {
                answer(response, _telemetry.Collect(request.get_header_value("Authorization"), request.body));
              }));
  _http->Post(Exactly(TelemetryEndpoints::kEntriesPath),
              guarded([this, answer](const Request& request, Response& response, const FaultBook::Hit&) {
                answer(response, _telemetry.WriteEntries(request.get_header_value("Authorization"), request.body));
              }));
  _http->Get(Exactly(TelemetryEndpoints::kTokenPath),
             guarded([this, answer](const Request& request, Response& response, const FaultBook::Hit&) {
               answer(response, _telemetry.IssueToken(request.get_param_value("key")));
             }));
  _http->Get(Exactly(kServerListPath), guarded([this](const Request&, Response& response, const FaultBook::Hit&) {
               response.set_content(_tree.ServerList(), "application/json");
             }));
  _http->Get(Exactly(kGameServerPath), guarded([this](const Request&, Response& response, const FaultBook::Hit&) {
               const reflect::Json address = {
                   {"host", "127.0.0.1"}, {"port", tcpPort()}, {"key", _frameKey}, {"step", _options.frameStep}};
               response.set_content(address.dump(), "application/json");
             }));
  _http->Get(".*", guarded([this](const Request& request, Response& response, const FaultBook::Hit& hit) {
               _tree.Serve(request, response, hit);
             }));
}

}  // namespace devserver
