// A player whose settings name all three telemetry services, with their requests caught for reading and answering.
#pragma once

#include <nlohmann/json.hpp>

#include "reflect/json.h"
#include "shell/core/shared_values.h"
#include "shell/http_capture.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {

class TelemetryTest : public HttpCaptureTest {
 protected:
  static constexpr std::string_view kCollector = "http://collector.test/services/collector/event";
  static constexpr std::string_view kCollectorToken = "6f1c2a7e-0b8d-4e55-9a31-2c4d5e6f7a8b";
  static constexpr std::string_view kTokenEndpoint = "http://token.test/get_logging_access_token";
  static constexpr std::string_view kAccessKey = "Access_Key_123";
  static constexpr std::string_view kLogging = "http://logging.test/v2/entries:write";
  static constexpr std::string_view kProject = "quenby-123456";
  static constexpr std::string_view kToken = "ya29.SeCrEt-token";

  TelemetryTest() {
    settings.texts = {{"CDN_URL", "http://cdn.test/"},
                      {"SPLUNK_POST_URL", std::string(kCollector)},
                      {"SPLUNK_TOKEN", std::string(kCollectorToken)},
                      {"BIGQUERY_TOKEN_URL", std::string(kTokenEndpoint)},
                      {"BIGQUERY_ACCESS_KEY", std::string(kAccessKey)},
                      {"BIGQUERY_POST_URL", std::string(kLogging)},
                      {"BIGQUERY_PROJECT_ID", std::string(kProject)}};
  }

  SplunkManager& Telemetry() {
    SplunkManager& telemetry = SplunkManager::Instance();
    lua().SetGlobal("telemetry", Share(telemetry));
    return telemetry;
  }

  static std::string TokenReply(std::string_view token = kToken, int expiresIn = 3600) {
    return reflect::JsonText({{"access_token", token}, {"expires_in", expiresIn}, {"token_type", "Bearer"}});
  }

  std::vector<CapturedRequest> TokenRequests() const { return Sent(kTokenEndpoint); }

  // Answers the latest token request.
  void AnswerToken(int64_t status, const std::string& body) {
    const auto asked = TokenRequests();
    ASSERT_FALSE(asked.empty());
    asked.back().done(status, body);
  }

  void GiveToken(int expiresIn = 3600) {
    Telemetry();
    AnswerToken(200, TokenReply(kToken, expiresIn));
  }

  // The event texts of the collector lines, each checked to be one JSON object after a blank.
  std::vector<reflect::Json> CollectorLines() const {
    std::vector<reflect::Json> lines;
    for (const CapturedRequest& request : Sent(kCollector)) {
      EXPECT_TRUE(request.body->starts_with(" {")) << *request.body;
      lines.push_back(reflect::ParseJson(*request.body));
    }
    return lines;
  }

  std::vector<reflect::Json> Batches() const {
    std::vector<reflect::Json> batches;
    for (const CapturedRequest& request : Sent(kLogging)) batches.push_back(reflect::ParseJson(*request.body));
    return batches;
  }

  // The entries of every batch so far, in order.
  std::vector<reflect::Json> Entries() const {
    std::vector<reflect::Json> entries;
    for (const reflect::Json& batch : Batches()) {
      for (const reflect::Json& wrapper : batch.at("entries")) entries.push_back(wrapper.at("jsonPayload"));
    }
    return entries;
  }
};

}  // namespace shell
