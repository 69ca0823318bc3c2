// The cloud-logging output of telemetry: each record becomes a JSON entry, and the entries leave in batches under the
// access token. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "reflect/object.h"
#include "shell/core/device_info.h"
#include "shell/net/http_methods.h"
#include "shell/telemetry/big_query_token_holder.h"

namespace shell {

class ReporterBigQuery final : public reflect::Object {
 public:
  static constexpr int32_t BIGQUERY_COUNTER_START = 10000;
  static constexpr int32_t COUNTER_OVERFLOW_THRESHOLD = 2147473647;

  // Takes the token holder, making it if need be, which asks for the first token.
  void Init();
  void BuildStaticJsonTemplates();
  void Dispose();

  // `data` is JSON members. Without a valid token the record waits in the holder's cache.
  void ReportLog(const std::string& sourceType, int32_t eid, const std::string& data);
  void EnqueueLogPayload(const std::string& sourcetype, int32_t eid, const std::string& extra_data);
  // A whole entry. Dropped without a valid token.
  void ReportRawJsonPayload(const std::string& jsonPayload);
  // An entry that is not a JSON object would spoil the whole batch: it is dropped with a warning.
  void EnqueueAndCheckFlush(std::string payload);

  // Each frame: sends when enough entries wait or enough time has passed since the last send.
  void Update();
  // Sends every pending entry in one request.
  void FlushBatch();
  void ForceFlush();

  // Sends the records that waited for a token.
  void OnTokenRefreshed(const std::string& token);

  // 0 or less sends each entry at once, alone.
  void SetBatchInterval(int32_t intervalMs);
  std::string GetCurrentToken() const;

  void PrepareStringBuilder(size_t minCapacity);
  void AppendDynamicFieldsToJson(std::string& sb) const;
  static std::string GetRealtimeSinceStartupSafe() { return CS_DeviceInfo::GetRealtimeSinceStartupSafe(); }
  int32_t GetAndIncrementBigQueryCounter();

  // The number of the next entry.
  int32_t bigQueryCounter() const { return _bigQueryCounter; }
  void SetBigQueryCounter(int32_t counter) { _bigQueryCounter = counter; }

  size_t pendingCount() const { return _pendingPayloads.size(); }
  float batchInterval() const { return _batchInterval; }
  int32_t batchSizeThreshold() const { return _batchSizeThreshold; }

 private:
  BigQueryTokenHolder* Holder() const { return _tokenHolder.get(); }
  bool HoldsValidToken() const { return Holder() && Holder()->IsTokenValid(); }

  Handle<BigQueryTokenHolder> _tokenHolder;
  std::shared_ptr<CS_DeviceInfo> _deviceInfo;
  int32_t _batchSizeThreshold = 10;
  float _batchInterval = 0.5F;  // Seconds.
  std::deque<std::string> _pendingPayloads;
  double _lastBatchSendTime = 0;  // Real seconds since start-up.
  int32_t _bigQueryCounter = BIGQUERY_COUNTER_START;
  std::string _batchJsonPrefix;
  std::string _batchJsonSuffix;
  std::string _bigQueryStaticFieldsJson;
  std::string _reusableStringBuilder;
  std::optional<HeaderTable> _cachedBigQueryHeader;
  std::string _cachedToken;
};

}  // namespace shell
