/*
 * Checks collector posts, logging batches and token requests, and answers each with a status and a
 * JSON body. The checks run from configuration or authorization to the shape of the body, so a
 * body is parsed only after its sender is accepted. `IssueToken` hands out what `WriteEntries`
 * later verifies, through the shared issuer. Refusals go through `Refuse`, which both prints the
 * reason and returns it.
 */
#include "devserver/telemetry_endpoints.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "reflect/json.h"

namespace devserver {
namespace {

using reflect::Json;

// Turns the parser's exception into an empty optional, so that callers can answer 400.
std::optional<Json> Parse(const std::string& body) {
  try {
    return reflect::ParseJson(body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsText(const Json& object, const char* key) { return object.contains(key) && object[key].is_string(); }

// Entries of a batch: objects that each carry their record as the object "jsonPayload". Nothing for anything else.
std::optional<size_t> CountEntries(const Json& batch) {
  // One malformed entry refuses the whole batch. An empty array counts as 0, which is still a
  // value, so such a batch is accepted with entries=0.
  if (!batch.is_object() || !batch.contains("entries") || !batch["entries"].is_array()) return std::nullopt;
  for (const Json& entry : batch["entries"]) {
    if (!entry.is_object() || !entry.contains("jsonPayload") || !entry["jsonPayload"].is_object()) return std::nullopt;
  }
  return batch["entries"].size();
}

}  // namespace

TelemetryEndpoints::Answer TelemetryEndpoints::Refuse(const char* side, int status, const std::string& reason) const {
  _print(base::Format("{0} refused ({1}): {2}", side, status, reason));
  return {status, Json{{"error", reason}}.dump()};
}

TelemetryEndpoints::Answer TelemetryEndpoints::Collect(const std::string& authorization,
                                                       const std::string& body) const {
  constexpr const char* kSide = "collector";
  // Checked before the comparison: with an empty token, the scheme word and its space alone would
  // match.
  if (_collectorToken.empty()) return Refuse(kSide, 403, "no collector token is configured");
  if (authorization != "Splunk " + _collectorToken) return Refuse(kSide, 401, "wrong authorization");
  const std::optional<Json> record = Parse(body);
  if (!record) return Refuse(kSide, 400, "the body is not JSON");
  if (!record->is_object() || !IsText(*record, "sourcetype") || !IsText(*record, "event")) {
    return Refuse(kSide, 400, "expected the texts \"sourcetype\" and \"event\"");
  }
  // `dump()` without an indent escapes line breaks inside texts, so a record posted over several
  // lines still prints as one.
  _print(std::string(kSide) + " " + record->dump());
  return {200, "{}"};
}

TelemetryEndpoints::Answer TelemetryEndpoints::WriteEntries(const std::string& authorization,
                                                            const std::string& body) const {
  constexpr const char* kSide = "logging";
  constexpr std::string_view kScheme = "Bearer ";
  if (!authorization.starts_with(kScheme)) return Refuse(kSide, 401, "no bearer token");
  switch (_tokens.Verify(std::string_view(authorization).substr(kScheme.size()))) {
    // Only a valid token leaves the switch; the other two cases return, each with its own reason
    // under the same 401.
    case TokenIssuer::Check::kValid: break;
    case TokenIssuer::Check::kExpired: return Refuse(kSide, 401, "the token has expired");
    case TokenIssuer::Check::kUnknown: return Refuse(kSide, 401, "the token was not issued here");
  }
  const std::optional<Json> batch = Parse(body);
  if (!batch) return Refuse(kSide, 400, "the body is not JSON");
  const std::optional<size_t> entries = CountEntries(*batch);
  if (!entries) return Refuse(kSide, 400, "expected \"entries\", each with the object \"jsonPayload\"");
  _print(base::Format("{0} entries={1} {2}", kSide, *entries, batch->dump()));
  return {200, "{}"};
}

TelemetryEndpoints::Answer TelemetryEndpoints::IssueToken(const std::string& key) const {
  constexpr const char* kSide = "token";
  if (_accessKey.empty()) return Refuse(kSide, 403, "no access key is configured");
  if (key != _accessKey) return Refuse(kSide, 403, "wrong key");
  // `expires_in` is the issuer's lifetime in seconds, the same number that sets when `Verify`
  // starts to answer kExpired.
  const Json reply = {{"access_token", _tokens.Issue()}, {"expires_in", _tokens.lifetime()}, {"token_type", "Bearer"}};
  _print(base::Format("{0} issued for {1} s", kSide, _tokens.lifetime()));
  return {200, reply.dump()};
}

}  // namespace devserver
