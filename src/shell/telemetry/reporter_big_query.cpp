/*
 * Turns telemetry records into JSON entries and posts them in batches. With a valid token a record
 * passes from ReportLog through EnqueueLogPayload into the pending queue; without one it waits in
 * the token holder until OnTokenRefreshed replays it. Update or a forced flush then empties the
 * queue through FlushBatch. Entries and batch bodies are built in the same string buffer, which
 * each use clears first, so text needed later has to be copied out. Init comes before the rest,
 * because it sets up the holder, the device data and the fixed JSON parts.
 */
#include "shell/telemetry/reporter_big_query.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "reflect/json.h"
#include "shell/core/app_const.h"
#include "shell/core/shared_values.h"
#include "shell/core/user_data.h"
#include "shell/net/http_network.h"

namespace shell {
namespace {

using base::EscapeJson;

// One member whose value is a JSON string, with its leading comma.
void AppendMember(std::string& json, std::string_view name, std::string_view value) {
  // The name goes in unescaped, so it has to be plain text. Numbers arrive as text: eid 5 becomes
  // ,"eid":"5".
  json += ",\"";
  json += name;
  json += "\":\"";
  json += EscapeJson(value);
  json += '"';
}

}  // namespace

void ReporterBigQuery::Init() {
  _bigQueryCounter = BIGQUERY_COUNTER_START;
  _tokenHolder = BigQueryTokenHolder::Instance();
  // A weak reference, so that the listener stored in the holder does not keep the reporter alive.
  const std::weak_ptr<ReporterBigQuery> self = Share(*this);
  _tokenHolder->RegisterTokenRefreshCallback([self](const std::string& token) {
    if (const auto reporter = self.lock()) reporter->OnTokenRefreshed(token);
  });
  _deviceInfo = Share(CS_DeviceInfo::Instance());
  _pendingPayloads.clear();
  // Starting from now keeps the first entry from looking overdue, as it would against a last send
  // at zero.
  _lastBatchSendTime = TokenClock();
  // Reads _deviceInfo, so it has to follow that assignment.
  BuildStaticJsonTemplates();
  _reusableStringBuilder.reserve(1024);
}

// The values are frozen here; a later change of launch stamp, device data or project id needs
// another call. The prefix leaves an object and its entries array open, and the suffix closes
// both.
void ReporterBigQuery::BuildStaticJsonTemplates() {
  _bigQueryStaticFieldsJson = R"("code":"Nimb","launch_ts":")" + EscapeJson(engine::Slot<SharedValues>().LAUNCH_TS) +
                              R"(","index":"client","source":"http:client",)" + _deviceInfo->BigQueryStaticInfo();
  const std::string project = EscapeJson(AppConst::BIGQUERY_PROJECT_ID());
  _batchJsonPrefix = R"({"logName":"projects/)" + project +
                     R"(/logs/log_from_client","resource":{"type":"generic_node",)" + R"("labels":{"project_id":")" +
                     project + R"(","game_name":"quenby"}},"entries":[)";
  _batchJsonSuffix = "]}";
}

void ReporterBigQuery::Dispose() {
  if (BigQueryTokenHolder* holder = Holder()) holder->UnregisterTokenRefreshCallback(nullptr);
}

void ReporterBigQuery::ReportLog(const std::string& sourceType, int32_t eid, const std::string& data) {
  if (HoldsValidToken()) {
    EnqueueLogPayload(sourceType, eid, data);
  } else if (BigQueryTokenHolder* holder = Holder()) {
    holder->CacheLog(sourceType, eid, data);
  }
}

// The extra data is spliced in as it stands, so it must be bare members such as "step":"3",
// without braces or a leading comma. If it breaks the JSON, the whole entry is dropped, though its
// number has been used.
void ReporterBigQuery::EnqueueLogPayload(const std::string& sourcetype, int32_t eid, const std::string& extra_data) {
  PrepareStringBuilder(2048);
  std::string& entry = _reusableStringBuilder;
  entry += R"({"sourcetype":")";
  entry += EscapeJson(sourcetype);
  entry += '"';
  AppendMember(entry, "eid", std::to_string(eid));
  entry += ',';
  entry += _bigQueryStaticFieldsJson;
  AppendDynamicFieldsToJson(entry);
  AppendMember(entry, "uuid", _deviceInfo->UUID());
  AppendMember(entry, "adid", _deviceInfo->ADID());
  AppendMember(entry, "idfa", _deviceInfo->IDFA());
  AppendMember(entry, "ip", CS_UserData::Instance().IpV4Address());
  AppendMember(entry, "dur", GetRealtimeSinceStartupSafe());
  AppendMember(entry, "cnt", std::to_string(GetAndIncrementBigQueryCounter()));
  if (!extra_data.empty()) {
    entry += ',';
    entry += extra_data;
  }
  entry += '}';
  // Passed by value, which copies the entry: an immediate flush would otherwise overwrite the
  // buffer it lives in.
  EnqueueAndCheckFlush(entry);
}

void ReporterBigQuery::AppendDynamicFieldsToJson(std::string& sb) const {
  const CS_UserData& player = CS_UserData::Instance();
  AppendMember(sb, "id", player.UserId());
  AppendMember(sb, "lv", std::to_string(player.Level()));
}

void ReporterBigQuery::ReportRawJsonPayload(const std::string& jsonPayload) {
  if (!jsonPayload.empty() && HoldsValidToken()) EnqueueAndCheckFlush(jsonPayload);
}

void ReporterBigQuery::EnqueueAndCheckFlush(std::string payload) {
  // Valid JSON may also be an array or a bare number, so the first character after trimming has to
  // be a brace as well.
  if (!reflect::Json::accept(payload) || !base::Trim(payload).starts_with('{')) {
    engine::Log::Warning("@halvane ReporterBigQuery: an entry that is not a JSON object was dropped");
    return;
  }
  _pendingPayloads.push_back(std::move(payload));
  if (_batchInterval <= 0) FlushBatch();
}

void ReporterBigQuery::Update() {
  if (_pendingPayloads.empty()) return;
  // Either condition is enough. With the defaults, ten entries go at the next frame, and three go
  // once half a second has passed since the last send.
  if (std::ssize(_pendingPayloads) >= _batchSizeThreshold || TokenClock() - _lastBatchSendTime >= _batchInterval) {
    FlushBatch();
  }
}

void ReporterBigQuery::FlushBatch() {
  if (_pendingPayloads.empty()) return;
  const std::string token = Holder() ? Holder()->GetToken() : std::string();
  // The header table is built once and touched again only when the token text has changed.
  if (!_cachedBigQueryHeader) {
    _cachedBigQueryHeader = HeaderTable{{"Content-Type", "application/json"}, {"Authorization", token}};
    _cachedToken = token;
  } else if (token != _cachedToken) {
    (*_cachedBigQueryHeader)["Authorization"] = token;
    _cachedToken = token;
  }

  PrepareStringBuilder(4096);
  std::string& body = _reusableStringBuilder;
  body += _batchJsonPrefix;
  for (size_t index = 0; index < _pendingPayloads.size(); ++index) {
    if (index > 0) body += ',';
    body += R"({"jsonPayload":)";
    body += _pendingPayloads[index];
    body += '}';
  }
  body += _batchJsonSuffix;
  // Emptied even when no address is set, so that a switched-off output does not pile up entries.
  // This class keeps no copy to send again.
  _pendingPayloads.clear();
  _lastBatchSendTime = TokenClock();

  // Without an address the output is off.
  const std::string url = AppConst::BIGQUERY_POST_URL();
  if (!url.empty()) HttpNetwork::Instance().SendHttpReq(url, HTTPMethods::Post, _cachedBigQueryHeader, body, nullptr);
}

void ReporterBigQuery::ForceFlush() {
  if (!_pendingPayloads.empty()) FlushBatch();
}

void ReporterBigQuery::OnTokenRefreshed(const std::string& /*token*/) {
  BigQueryTokenHolder* holder = Holder();
  if (!holder || holder->GetCachedLogs().empty()) return;
  // The cache is taken out whole before the loop, so a record cached meanwhile lands in a fresh
  // queue and does not disturb the iteration. The player fields, dur and cnt are filled in now,
  // not when the record was cached.
  for (const BigQueryLogInfo& record : std::exchange(holder->GetCachedLogs(), {})) {
    EnqueueLogPayload(record.sourcetype, record.eid, record.data);
  }
  FlushBatch();
}

// 250 gives 0.25 seconds and a threshold of 10; 0 gives no wait and a threshold of 1. Entries
// already pending at a change to 0 leave with the next entry or Update.
void ReporterBigQuery::SetBatchInterval(int32_t intervalMs) {
  _batchInterval = intervalMs <= 0 ? 0 : static_cast<float>(intervalMs) / 1000;
  _batchSizeThreshold = intervalMs <= 0 ? 1 : 10;
}

std::string ReporterBigQuery::GetCurrentToken() const { return HoldsValidToken() ? Holder()->GetToken() : ""; }

void ReporterBigQuery::PrepareStringBuilder(size_t minCapacity) {
  _reusableStringBuilder.clear();
  if (_reusableStringBuilder.capacity() < minCapacity) _reusableStringBuilder.reserve(minCapacity);
}

// The highest number given out is 2147473646; the call after it starts again at 10000, well before
// the int32_t range ends.
int32_t ReporterBigQuery::GetAndIncrementBigQueryCounter() {
  if (_bigQueryCounter >= COUNTER_OVERFLOW_THRESHOLD) _bigQueryCounter = BIGQUERY_COUNTER_START;
  return _bigQueryCounter++;
}

}  // namespace shell
