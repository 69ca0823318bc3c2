/*
 * Gives the program one entry point for telemetry and passes each record to two outputs. Most
 * senders go through ReportInfo, which gives the key=value text unchanged to the event collector
 * and, turned into JSON members, to the batching cloud-logging output. Calls into the outputs run
 * mostly under Guarded, so that a telemetry failure stays out of the caller's way. Init creates
 * both reporters and has to run before a record is sent; Update drives the batches.
 */
#include "shell/telemetry/splunk_manager.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "shell/core/app_const.h"
#include "shell/telemetry/splunk_config.h"

namespace shell {
namespace {

using engine::Guarded;

}  // namespace

void SplunkManager::Init() {
  // Records of these types do not wait for the batch interval; see FlushIfImmediate.
  _immediateFlushTypes = {SplunkConfig::EVENT_TYPE_LAUNCH, SplunkConfig::EVENT_TYPE_LOGIN,
                          SplunkConfig::EVENT_TYPE_EXCEPTION, SplunkConfig::EVENT_TYPE_PURCHASE,
                          SplunkConfig::EVENT_TYPE_REWARD_VIDEO};
  _reporterBigQuery = std::make_shared<ReporterBigQuery>();
  _reporterBigQuery->Init();
  _reporterSplunk = std::make_shared<ReporterSplunk>();
  _reporterSplunk->Init();
  _exceptionCount = 0;
}

void SplunkManager::Dispose() {
  if (_reporterBigQuery) _reporterBigQuery->Dispose();
}

void SplunkManager::Update() {
  if (_reporterBigQuery) Guarded([this] { _reporterBigQuery->Update(); });
}

// Update may not run again for a long time, or at all, so pending entries leave now.
void SplunkManager::OnPause(bool paused) {
  if (paused) ForceFlushBigQuery();
}

void SplunkManager::OnQuit() { ForceFlushBigQuery(); }

void SplunkManager::SendSplunkLaunchRecord(int32_t eid, int32_t step, const std::string& data) {
  // ReportInfo has its own guards; this one also covers the building of the text, which reads the
  // preferences.
  Guarded([&] {
    std::string text = base::Format("step={0},last_login={1},login_type={2}", step,
                                    engine::Preferences::GetInt(AppConst::SP_USER_CURRENT_LOGIN_TIME, 0),
                                    static_cast<int>(CS_DeviceInfo::statics().installType));
    if (!data.empty()) text += "," + data;
    ReportInfo(SplunkConfig::EVENT_TYPE_LAUNCH, eid, text);
  });
}

void SplunkManager::SendSplunkLoginRecord(int32_t eid, const std::string& data) {
  ReportInfo(SplunkConfig::EVENT_TYPE_LOGIN, eid, data);
}

void SplunkManager::SendSplunkDownload(int32_t eid, const std::string& data) {
  ReportInfo(SplunkConfig::EVENT_TYPE_DOWNLOAD, eid, data);
}

void SplunkManager::SendSplunkPurchase(int32_t eid, const std::string& data) {
  ReportInfo(SplunkConfig::EVENT_TYPE_PURCHASE, eid, data);
}

void SplunkManager::SendSplunkDeepLinkRecord(int32_t eid, const std::string& data) {
  ReportInfo(SplunkConfig::EVENT_TYPE_DEEPLINK, eid, data);
}

void SplunkManager::SendHelpshift(int32_t eid, const std::string& data) {
  ReportInfo(SplunkConfig::EVENT_TYPE_HELPSHIFT, eid, data);
}

void SplunkManager::SendSplunkAD(int32_t eid, const std::string& data) {
  ReportInfo(SplunkConfig::EVENT_TYPE_REWARD_VIDEO, eid, data);
}

void SplunkManager::SendSplunkException(const std::string& msg) {
  if (_exceptionCount++ <= EXCEPTION_LOG_LIMIT) ReportInfo(SplunkConfig::EVENT_TYPE_EXCEPTION, 1, "msg=" + msg);
}

// Client actions go to the cloud-logging output alone, so the conversion that ReportInfo would do
// is done here.
void SplunkManager::SendSplunkClientAction(int32_t eid, const std::string& data) {
  Guarded([&] { SendBigQueryLog(SplunkConfig::EVENT_TYPE_CLIENT_ACTION, eid, ConvertKeyValueToJson(data)); });
}

void SplunkManager::ReportInfo(const std::string& sourceType, int32_t eid, const std::string& extraData) {
  // Each output on its own, so that a failure of one does not keep the record from the other.
  Guarded([&] { _reporterSplunk->ReportLog(sourceType, eid, extraData); });
  Guarded([&] {
    _reporterBigQuery->ReportLog(sourceType, eid, ConvertKeyValueToJson(extraData));
    FlushIfImmediate(sourceType);
  });
}

void SplunkManager::SendSplunkLog(const std::string& event_type, int32_t eid, const std::string& extra_data) {
  Guarded([&] { _reporterSplunk->ReportLog(event_type, eid, extra_data); });
}

// Expects JSON members, not key=value text: nothing is converted on this path.
void SplunkManager::SendBigQueryLog(const std::string& sourceType, int32_t eid, const std::string& extraData) {
  Guarded([&] {
    _reporterBigQuery->ReportLog(sourceType, eid, extraData);
    FlushIfImmediate(sourceType);
  });
}

// The payload has to be a whole JSON object. The source type is not added to it and only decides
// whether to flush.
void SplunkManager::SendBigQueryRawJson(const std::string& sourceType, int32_t /*eid*/,
                                        const std::string& jsonPayload) {
  if (jsonPayload.empty()) return;
  Guarded([&] {
    _reporterBigQuery->ReportRawJsonPayload(jsonPayload);
    FlushIfImmediate(sourceType);
  });
}

// Used without a null check, as in GetBigQueryToken below, so Init has to come first.
void SplunkManager::SetBigQueryBatchInterval(int32_t intervalMs) { _reporterBigQuery->SetBatchInterval(intervalMs); }

std::string SplunkManager::GetBigQueryToken() { return _reporterBigQuery->GetCurrentToken(); }

void SplunkManager::ForceFlushBigQuery() {
  if (_reporterBigQuery) Guarded([this] { _reporterBigQuery->ForceFlush(); });
}

// Sends the whole pending queue, earlier records of other types included. A record that went to
// the token cache is not in that queue and still waits for the token.
void SplunkManager::FlushIfImmediate(const std::string& sourceType) {
  if (_immediateFlushTypes.contains(sourceType)) _reporterBigQuery->ForceFlush();
}

// Turns "step=3, msg=a=b,flag,x=" into "step":"3","msg":"a=b". Every value becomes a JSON string,
// and the members carry no braces because the reporter splices them into its entry. A comma always
// ends a pair, so a value cannot contain one.
std::string SplunkManager::ConvertKeyValueToJson(const std::string& keyValueData) {
  std::string members;
  for (const std::string& piece : base::Split(keyValueData, ',')) {
    const size_t equals = piece.find('=');
    // Skips pieces with no equals sign, nothing before it or nothing after it. Only the first sign
    // divides, so later ones stay in the value.
    if (equals == std::string::npos || equals == 0 || equals == piece.size() - 1) continue;
    const std::string_view key = base::Trim(std::string_view(piece).substr(0, equals));
    if (key.empty()) continue;
    // The comma depends on what has been written, not on the piece's position, so skipped pieces
    // leave no stray commas that would spoil the entry.
    if (!members.empty()) members += ',';
    members += '"' + base::EscapeJson(key) + R"(":")" +
               base::EscapeJson(base::Trim(std::string_view(piece).substr(equals + 1))) + '"';
  }
  return members;
}

}  // namespace shell
