// The remote inspector: a small HTTP server inside the app that a browser connects to, to see the scene tree and run
// the registered commands by alias. It sits on the root of the template "RemoteInspector/RemoteInspector".
//
// It listens on 127.0.0.1 unless the setting "DEBUG_INSPECTOR_HOST" names another address, on the setting
// "DEBUG_INSPECTOR_PORT" or else `port` (0: any free port). Every request must carry its password: the setting
// "DEBUG_INSPECTOR_PASSWORD", or else one made at random for the run, which is then part of the connect address. The
// page takes it as "?key=", its calls as the header "X-Inspector-Key"; a request whose Host is not the server's own or
// whose Origin is another site's is refused, and nothing is allowed across origins, so another page in the same
// browser can neither read the page nor drive the commands.
//
// The server's threads bring every look at the scene and every command to the main thread and wait for it; stopping
// releases the requests that wait. Main thread only, but for the server's threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/scene/component.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace shell {

class RemoteInspector final : public engine::Component {
 public:
  static constexpr const char* kKeyHeader = "X-Inspector-Key";
  // How long a request waits for the main thread.
  static constexpr std::chrono::seconds kMainThreadWait{10};

  RemoteInspector();
  ~RemoteInspector() override;

  // Starts serving; nothing when it serves already or cannot listen, which is logged.
  void Run();
  // Stops serving and lets the waiting requests go.
  void Stop();
  bool isRunning() const { return static_cast<bool>(_server); }

  // "http://host:port/", with "?key=" and the password when it was made at random; empty while not serving.
  const std::string& connectAddress() const { return _address; }

  // Requests that wait for the main thread now. Any thread.
  int waitingRequests() const { return _gate ? _gate->waiting.load() : 0; }

  int port = 0;

 private:
  void OnEnable() override { Run(); }
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  void AddRoutes();
  // Whether the request may go on; else the response says why.
  bool Admit(const httplib::Request& request, httplib::Response& response, bool page) const;
  // Runs `work` on the main thread and answers its result; nothing, and the work never runs, when the inspector stops
  // or the wait runs out before the main thread takes it up.
  std::optional<std::string> AskMainThread(std::function<std::string()> work);

  std::unique_ptr<httplib::Server> _server;
  std::thread _listener;
  std::string _host;
  int _boundPort = 0;
  std::string _password;
  std::string _address;

  // Shared with the server's threads.
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    std::atomic<int> waiting = 0;
  };
  std::shared_ptr<Gate> _gate;
};

}  // namespace shell
