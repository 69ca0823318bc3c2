#include "shell/debug/remote_inspector.h"

#include <random>

#include <arpa/inet.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "base/format.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"
#include "engine/system/player.h"
#include "reflect/json.h"
#include "shell/debug/inspector_commands.h"
#include "shell/debug/inspector_page.h"

namespace shell {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kWorkers = 4;
constexpr int kPasswordBytes = 16;
constexpr int kStartTries = 5000;  // Of a millisecond each.

// From the system's source of random bytes, in hexadecimal.
std::string RandomPassword() {
  constexpr const char* kDigits = "0123456789abcdef";
  std::random_device source;
  std::string password;
  for (int index = 0; index < kPasswordBytes; ++index) {
    const unsigned int byte = source() & 0xFF;
    password += kDigits[byte >> 4];
    password += kDigits[byte & 0xF];
  }
  return password;
}

// Takes as long whatever the first difference.
bool SameSecret(std::string_view given, std::string_view secret) {
  unsigned char difference = given.size() == secret.size() ? 0 : 1;
  for (size_t index = 0; index < secret.size(); ++index) {
    difference |= static_cast<unsigned char>(secret[index] ^ (index < given.size() ? given[index] : 0));
  }
  return difference == 0;
}

// Listening on every interface, the server is named by whichever address of the device the browser used.
bool IsWildcard(std::string_view host) { return host == "0.0.0.0" || host == "::"; }

// An address written out cannot have been made to point here, as a name could.
bool IsAddressLiteral(std::string_view host) {
  unsigned char address[sizeof(in6_addr)];
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    return ::inet_pton(AF_INET6, std::string(host.substr(1, host.size() - 2)).c_str(), address) == 1;
  }
  return ::inet_pton(AF_INET, std::string(host).c_str(), address) == 1;
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
  response.status = status;
  response.set_content(reflect::Json{{"error", reason}}.dump(), "application/json");
}

}  // namespace

RemoteInspector::RemoteInspector() = default;

RemoteInspector::~RemoteInspector() { Stop(); }

void RemoteInspector::Run() {
  if (_server) return;
  const engine::Settings& settings = engine::Player::Current().settings();
  _host = settings.Text("DEBUG_INSPECTOR_HOST", kLoopback);
  const std::string portSetting = settings.Text("DEBUG_INSPECTOR_PORT");
  const int wanted = portSetting.empty() ? port : std::atoi(portSetting.c_str());
  const std::string passwordSetting = settings.Text("DEBUG_INSPECTOR_PASSWORD");
  const bool madeUp = passwordSetting.empty();
  if (_password.empty()) _password = madeUp ? RandomPassword() : passwordSetting;

  _gate = std::make_shared<Gate>();
  _server = std::make_unique<httplib::Server>();
  _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  AddRoutes();
  _boundPort = wanted == 0 ? _server->bind_to_any_port(_host) : (_server->bind_to_port(_host, wanted) ? wanted : -1);
  if (_boundPort <= 0) {
    engine::Log::Error(base::Format("The remote inspector cannot listen on {0}:{1}", _host, wanted));
    _server.reset();
    return;
  }
  _listener = std::thread([server = _server.get()] { server->listen_after_bind(); });
  // A stop before the server runs would not reach it, and its thread would never end.
  for (int tries = 0; !_server->is_running() && tries < kStartTries; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  _address = base::Format("http://{0}:{1}/", _host, _boundPort);
  if (madeUp) _address += "?key=" + _password;
}

void RemoteInspector::Stop() {
  if (!_server) return;
  {
    const std::lock_guard lock(_gate->mutex);
    _gate->stopping = true;
  }
  _gate->changed.notify_all();
  _server->stop();
  if (_listener.joinable()) _listener.join();
  _server.reset();
  _address.clear();
}

bool RemoteInspector::Admit(const httplib::Request& request, httplib::Response& response, bool page) const {
  response.set_header("Cache-Control", "no-store");
  response.set_header("X-Frame-Options", "DENY");
  response.set_header("Content-Security-Policy",
                      "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; connect-src 'self'; "
                      "frame-ancestors 'none'");
  // A name that only resolves here, as a rebound one would, is not this server.
  const std::string host = request.get_header_value("Host");
  const std::string port = std::to_string(_boundPort);
  const std::string suffix = ":" + port;
  const bool ownHost = host == _host + suffix || (_host == kLoopback && host == "localhost" + suffix) ||
                       (IsWildcard(_host) && host.ends_with(suffix) &&
                        IsAddressLiteral(std::string_view(host).substr(0, host.size() - suffix.size())));
  if (!ownHost) {
    Refuse(response, 403, "unknown host");
    return false;
  }
  if (request.has_header("Origin") && request.get_header_value("Origin") != "http://" + host) {
    Refuse(response, 403, "another site");
    return false;
  }
  const std::string key = page ? request.get_param_value("key") : request.get_header_value(kKeyHeader);
  if (!SameSecret(key, _password)) {
    Refuse(response, 401, "wrong password");
    return false;
  }
  return true;
}

std::optional<std::string> RemoteInspector::AskMainThread(std::function<std::string()> work) {
  struct Result {
    bool started = false;
    bool abandoned = false;  // The request has answered that the app did not: the work must not run any more.
    bool done = false;
    std::optional<std::string> text;  // Nothing when the work failed.
  };
  const std::shared_ptr<Gate> gate = _gate;
  const auto result = std::make_shared<Result>();
  engine::MainThread::Post([gate, result, work = std::move(work)] {
    {
      const std::lock_guard lock(gate->mutex);
      if (result->abandoned || gate->stopping) return;
      result->started = true;
    }
    std::optional<std::string> text;
    try {
      text = work();
    } catch (const std::exception& failure) {
      engine::Log::Exception(failure);
    }
    {
      const std::lock_guard lock(gate->mutex);
      result->done = true;
      result->text = std::move(text);
    }
    gate->changed.notify_all();
  });
  std::unique_lock lock(gate->mutex);
  ++gate->waiting;
  gate->changed.wait_for(lock, kMainThreadWait, [&] { return result->done || gate->stopping; });
  // Work that has begun is answered when it ends, unless it stops the inspector itself: a stop comes from the main
  // thread, so that is the only stop that can find work running.
  if (result->started) gate->changed.wait(lock, [&] { return result->done || gate->stopping; });
  --gate->waiting;
  if (!result->done) result->abandoned = true;
  return std::move(result->text);
}

void RemoteInspector::AddRoutes() {
  using httplib::Request;
  using httplib::Response;
  const auto busy = [](Response& response) { Refuse(response, 503, "the app did not answer"); };

  _server->Get("/", [this, busy](const Request& request, Response& response) {
    if (!Admit(request, response, true)) return;
    const std::optional<std::string> page = AskMainThread(&InspectorPage);
    page ? response.set_content(*page, "text/html; charset=utf-8") : busy(response);
  });

  _server->Get("/api/scene", [this, busy](const Request& request, Response& response) {
    if (!Admit(request, response, false)) return;
    const std::optional<std::string> tree = AskMainThread(&SceneTreeJson);
    tree ? response.set_content(*tree, "application/json") : busy(response);
  });

  _server->Post("/api/command", [this, busy](const Request& request, Response& response) {
    if (!Admit(request, response, false)) return;
    std::string alias;
    std::vector<std::string> arguments;
    try {
      const reflect::Json body = reflect::ParseJson(request.body);
      alias = body.at("alias").get<std::string>();
      if (body.contains("args")) arguments = body.at("args").get<std::vector<std::string>>();
    } catch (const std::exception&) {
      return Refuse(response, 400, "a command is {\"alias\": text, \"args\": [text, ...]}");
    }
    struct Outcome {
      int status = 200;
      std::string text;
    };
    const auto outcome = std::make_shared<Outcome>();
    const std::optional<std::string> answer = AskMainThread([alias, arguments, outcome] {
      const InspectorCommand* command = InspectorCommands::Instance().Find(alias);
      if (!command) {
        outcome->status = 404;
        return std::string("no command ") + alias;
      }
      if (arguments.size() != command->parameters.size()) {
        outcome->status = 400;
        return base::Format("{0} takes {1} arguments", alias, command->parameters.size());
      }
      try {
        return command->run(arguments);
      } catch (const std::exception& failure) {
        outcome->status = 500;
        return std::string(failure.what());
      }
    });
    if (!answer) return busy(response);
    if (outcome->status != 200) return Refuse(response, outcome->status, *answer);
    response.set_content(reflect::Json{{"alias", alias}, {"result", *answer}}.dump(
                             -1, ' ', false, reflect::Json::error_handler_t::replace),
                         "application/json");
  });
}

}  // namespace shell
