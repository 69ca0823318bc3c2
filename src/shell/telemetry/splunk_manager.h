// The one entry point of telemetry. A record is a source type, an event id and a text of comma-separated key=value
// pairs; each goes to the event collector and to the cloud-logging service ("client_action" records to the latter
// only). Fire and forget: no entry point answers, fails or throws. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "shell/core/singleton.h"
#include "shell/telemetry/reporter_big_query.h"
#include "shell/telemetry/reporter_splunk.h"

namespace shell {

class SplunkManager final : public MonoSingleton<SplunkManager> {
 public:
  static constexpr int32_t EXCEPTION_LOG_LIMIT = 300;

  // Makes both reporters; the cloud reporter's token holder asks for its first token at once.
  void Init() override;
  void Dispose() override;

  // Prefixes the launch step, the stored login time and the install type.
  void SendSplunkLaunchRecord(int32_t eid, int32_t step, const std::string& data);
  void SendSplunkLoginRecord(int32_t eid, const std::string& data);
  void SendSplunkDownload(int32_t eid, const std::string& data);
  void SendSplunkPurchase(int32_t eid, const std::string& data);
  void SendSplunkDeepLinkRecord(int32_t eid, const std::string& data);
  void SendHelpshift(int32_t eid, const std::string& data);
  void SendSplunkAD(int32_t eid, const std::string& data);
  // Only the first 301 of a run are sent; the rest are counted.
  void SendSplunkException(const std::string& msg);
  // To the cloud-logging service only.
  void SendSplunkClientAction(int32_t eid, const std::string& data);

  void ReportInfo(const std::string& sourceType, int32_t eid, const std::string& extraData);
  void SendSplunkLog(const std::string& event_type, int32_t eid, const std::string& extra_data);
  // `extraData` is JSON members already.
  void SendBigQueryLog(const std::string& sourceType, int32_t eid, const std::string& extraData);
  // A whole JSON object as one entry, only while a valid token is held.
  void SendBigQueryRawJson(const std::string& sourceType, int32_t eid, const std::string& jsonPayload);
  void SetBigQueryBatchInterval(int32_t intervalMs);
  // "" unless a valid token is held.
  std::string GetBigQueryToken();
  void ForceFlushBigQuery();

  // key=value pairs to JSON members without braces, each value a JSON string. Pieces without a key, a value or an
  // equals sign are left out.
  static std::string ConvertKeyValueToJson(const std::string& keyValueData);

  int32_t exceptionCount() const { return _exceptionCount; }
  ReporterSplunk* reporterSplunk() const { return _reporterSplunk.get(); }
  ReporterBigQuery* reporterBigQuery() const { return _reporterBigQuery.get(); }

 private:
  void Update() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // Sends the cloud queue at once for the types that matter most.
  void FlushIfImmediate(const std::string& sourceType);

  std::shared_ptr<ReporterSplunk> _reporterSplunk;
  std::shared_ptr<ReporterBigQuery> _reporterBigQuery;
  int32_t _exceptionCount = 0;
  std::set<std::string, std::less<>> _immediateFlushTypes;
};

}  // namespace shell
