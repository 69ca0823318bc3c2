#include "support/http_server.h"

#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>

namespace support {
namespace {

// More than the tests ever hold at once, so that a held request never keeps another from being answered.
constexpr size_t kThreads = 24;

// The library listens with a backlog of 5, so that a burst of connections would wait a second for the client to try
// again. Listening once more on its socket widens the backlog.
void WidenBacklog(int port) {
  for (int descriptor = 0; descriptor < 1024; ++descriptor) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    int listening = 0;
    socklen_t size = sizeof(listening);
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
        ::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening) {
      ::listen(descriptor, 128);
      return;
    }
  }
}

std::unique_ptr<httplib::Server> MakeServer(const std::optional<HttpServer::Tls>& tls) {
  if (!tls) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str());
}

}  // namespace

HttpServer::HttpServer(const std::optional<Tls>& tls)
    : _server(MakeServer(tls)), routes(*_server), _scheme(tls ? "https" : "http") {
  routes.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  routes.set_keep_alive_timeout(1);
  routes.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    const std::lock_guard lock(_mutex);
    _received.push_back({request.method, request.path, request.headers, request.body, request.remote_port});
  });
}

HttpServer::~HttpServer() {
  Release();
  if (_thread.joinable()) {
    // A stop that came before the listening began would be lost.
    while (!routes.is_running()) std::this_thread::yield();
    routes.stop();
    _thread.join();
  }
}

HttpServer& HttpServer::Listen() {
  _port = routes.bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error("the test server cannot listen");
  WidenBacklog(_port);
  _thread = std::thread([this] { routes.listen_after_bind(); });
  return *this;
}

std::string HttpServer::Url(std::string_view path) const {
  return _scheme + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<HttpServer::Received> HttpServer::received() const {
  const std::lock_guard lock(_mutex);
  return _received;
}

void HttpServer::Hold() {
  std::unique_lock lock(_mutex);
  ++_held;
  _released.wait(lock, [this] { return _open || _passes > 0; });
  if (!_open) --_passes;
  --_held;
}

void HttpServer::Release(int count) {
  {
    const std::lock_guard lock(_mutex);
    _passes += count;
  }
  _released.notify_all();
}

void HttpServer::Release() {
  {
    const std::lock_guard lock(_mutex);
    _open = true;
  }
  _released.notify_all();
}

int HttpServer::held() const {
  const std::lock_guard lock(_mutex);
  return _held;
}

}  // namespace support
