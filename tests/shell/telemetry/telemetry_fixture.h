// A player whose settings point all three telemetry services at one loopback server, with the GET queue pumped once a
// frame as the bundle manager will pump it. No line of the log may show the access key or a token.
#pragma once

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/system/player.h"
#include "reflect/json.h"
#include "shell/core/shared_values.h"
#include "shell/net/web_request_base.h"
#include "shell/telemetry/splunk_manager.h"
#include "support/http_server.h"
#include "support/player_test_base.h"

namespace shell {

class TelemetryTest : public support::PlayerTest {
 protected:
  static constexpr std::string_view kCollectorPath = "/services/collector/event";
  static constexpr std::string_view kTokenPath = "/get_logging_access_token";
  static constexpr std::string_view kLoggingPath = "/v2/entries:write";
  static constexpr std::string_view kCollectorToken = "6f1c2a7e-0b8d-4e55-9a31-2c4d5e6f7a8b";
  static constexpr std::string_view kAccessKey = "Access_Key_123";
  static constexpr std::string_view kProject = "quenby-123456";
  static constexpr std::string_view kToken = "ya29.SeCrEt-token";

  using Received = support::HttpServer::Received;

  TelemetryTest() {
    server.routes.Post(std::string(kCollectorPath), [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"text":"Success","code":0})", "application/json");
    });
    server.routes.Post(std::string(kLoggingPath), [](const httplib::Request&, httplib::Response& response) {
      response.set_content("{}", "application/json");
    });
    server.routes.Get(std::string(kTokenPath), [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(_tokenMutex);
      _tokenKeys.push_back(request.get_param_value("key"));
      const bool hold = _holdTokens;
      lock.unlock();
      if (hold) server.Hold();
      lock.lock();
      response.status = _tokenStatus;
      response.set_content(_tokenBody, "application/json");
    });
    server.Listen();
    settings.texts = {{"CDN_URL", "http://127.0.0.1:1/"},
                      {"SPLUNK_POST_URL", server.Url(kCollectorPath)},
                      {"SPLUNK_TOKEN", std::string(kCollectorToken)},
                      {"BIGQUERY_TOKEN_URL", server.Url(kTokenPath)},
                      {"BIGQUERY_ACCESS_KEY", std::string(kAccessKey)},
                      {"BIGQUERY_POST_URL", server.Url(kLoggingPath)},
                      {"BIGQUERY_PROJECT_ID", std::string(kProject)}};
  }

  void SetUp() override {
    PlayerTest::SetUp();
    PumpTheQueue();
  }

  void TearDown() override {
    for (const std::string& line : Logged()) {
      EXPECT_THAT(line, testing::Not(testing::HasSubstr(kAccessKey)));
      EXPECT_THAT(line, testing::Not(testing::HasSubstr(kToken)));
    }
    PlayerTest::TearDown();
  }

  // For each new player.
  void PumpTheQueue() {
    player().Hook(engine::Phase::Input, [] { WebRequestBase::UpdateRequest(); });
  }

  SplunkManager& Telemetry() {
    SplunkManager& telemetry = SplunkManager::Instance();
    lua().SetGlobal("telemetry", Share(telemetry));
    return telemetry;
  }

  static std::string TokenReply(std::string_view token = kToken, int expiresIn = 3600) {
    return reflect::JsonText({{"access_token", token}, {"expires_in", expiresIn}, {"token_type", "Bearer"}});
  }

  // What the token endpoint answers from now on; a held answer waits for `server.Release`.
  void SetTokenReply(int status, std::string body, bool hold = false) {
    const std::lock_guard lock(_tokenMutex);
    _tokenStatus = status;
    _tokenBody = std::move(body);
    _holdTokens = hold;
  }

  // The access keys that the token requests carried, in order.
  std::vector<std::string> TokenKeys() const {
    const std::lock_guard lock(_tokenMutex);
    return _tokenKeys;
  }

  // Makes the telemetry facade and waits for its first token.
  void GiveToken(int expiresIn = 3600) {
    SetTokenReply(200, TokenReply(kToken, expiresIn));
    Telemetry();
    ASSERT_TRUE(StepUntil([] { return BigQueryTokenHolder::Instance().IsTokenValid(); }));
  }

  std::vector<Received> Arrived(std::string_view path) const {
    std::vector<Received> found;
    for (const Received& request : server.received()) {
      if (request.path == path) found.push_back(request);
    }
    return found;
  }

  [[nodiscard]] bool WaitFor(std::string_view path, size_t count) {
    return StepUntil([&] { return Arrived(path).size() >= count; });
  }

  static std::string HeaderOf(const Received& request, const std::string& name) {
    const auto found = request.headers.find(name);
    return found == request.headers.end() ? "(none)" : found->second;
  }

  // The collector lines, each checked to be a blank and one JSON object, ordered by their record numbers.
  std::vector<reflect::Json> CollectorLines() const {
    std::vector<reflect::Json> lines;
    for (const Received& request : Arrived(kCollectorPath)) {
      EXPECT_TRUE(request.body.starts_with(" {")) << request.body;
      lines.push_back(reflect::ParseJson(request.body));
    }
    std::ranges::sort(lines, {}, [](const reflect::Json& line) { return RecordNumber(line.at("event")); });
    return lines;
  }

  static int64_t RecordNumber(const std::string& event) { return std::stoll(event.substr(event.rfind(",cnt=") + 5)); }

  // In the order in which they arrived.
  std::vector<reflect::Json> Batches() const {
    std::vector<reflect::Json> batches;
    for (const Received& request : Arrived(kLoggingPath)) batches.push_back(reflect::ParseJson(request.body));
    return batches;
  }

  // The entries of every batch so far, ordered by their numbers.
  std::vector<reflect::Json> Entries() const {
    std::vector<reflect::Json> entries;
    for (const reflect::Json& batch : Batches()) {
      for (const reflect::Json& wrapper : batch.at("entries")) entries.push_back(wrapper.at("jsonPayload"));
    }
    std::ranges::stable_sort(entries, {},
                             [](const reflect::Json& entry) { return std::stoll(entry.value("cnt", "0")); });
    return entries;
  }

 private:
  mutable std::mutex _tokenMutex;
  std::vector<std::string> _tokenKeys;
  int _tokenStatus = 503;
  std::string _tokenBody = "not yet";
  bool _holdTokens = false;

 protected:
  // Last, so that its threads end before what its routes use.
  support::HttpServer server;
};

}  // namespace shell
