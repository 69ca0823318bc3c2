/*
 * Wraps each record in a JSON envelope and hands it to the facade at once. The event itself is a
 * line of key=value pairs: the record's own fields first, then the fixed part that Init stored,
 * then player and device values read at that moment.
 */
#include "shell/telemetry/reporter_splunk.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "shell/core/app_const.h"
#include "shell/core/facade_core.h"
#include "shell/core/shared_values.h"
#include "shell/core/user_data.h"

namespace shell {
namespace {

// The time of day in the long time pattern of the invariant culture.
std::string TimeOfDay() {
  try {
    return engine::Time::LocalNow().ToString("HH:mm:ss");
  } catch (const std::exception& failure) {
    // Reporting the failure may fail too; the guard lets the record go out with "-1" as its time.
    engine::Guarded([&] { Facade().FirebaseCrashLogException(failure); });
    return "-1";
  }
}

}  // namespace

void ReporterSplunk::Init() {
  _logCounter = SPLUNK_COUNTER_START;
  _cachedStaticBaseInfo = "code=Nimb,launch_ts=" + engine::Slot<SharedValues>().LAUNCH_TS +
                          ",index=client,source=http:client," + CS_DeviceInfo::Instance().SplunkStaticInfo();
}

void ReporterSplunk::ReportLog(const std::string& event_type, int32_t event_id, const std::string& extra_data) {
  const std::string dt = TimeOfDay();
  const std::string envelope = GetSplunkLogInfo();
  // Empty extra data leaves its place empty, as in "eid=5,dt=10:00:00,,code=Nimb". The envelope
  // has already taken a number, even if no address is set.
  const std::string event = base::Format("eid={0},dt={1},{2},{3}", event_id, dt, extra_data, envelope);
  const std::string body =
      R"( {"sourcetype":")" + base::EscapeJson(event_type) + R"(","event":")" + base::EscapeJson(event) + R"("})";
  // Without an address the output is off.
  const std::string url = AppConst::SPLUNK_POST_URL();
  if (!url.empty()) Facade().SendSplunkRecordV2(body, AppConst::SPLUNK_TOKEN(), url);
}

std::string ReporterSplunk::GetBaseInfo() const {
  const CS_UserData& player = CS_UserData::Instance();
  return base::Format("{0},id={1},lv={2}", _cachedStaticBaseInfo, player.UserId(), player.Level());
}

std::string ReporterSplunk::GetSplunkLogInfo() {
  CS_DeviceInfo& device = CS_DeviceInfo::Instance();
  return base::Format("{0},uuid={1},adid={2},idfa={3},ip={4},dur={5},cnt={6}", GetBaseInfo(), device.UUID(),
                      device.ADID(), device.IDFA(), CS_UserData::Instance().IpV4Address(),
                      GetRealtimeSinceStartupSafe(), GetAndIncrementSplunkCounter());
}

// The wrap happens as the number is taken: after 2147473646 the counter already holds 10000, so
// logCounter shows the number that really comes next.
int32_t ReporterSplunk::GetAndIncrementSplunkCounter() {
  const int32_t number = _logCounter;
  _logCounter = number >= COUNTER_OVERFLOW_THRESHOLD - 1 ? SPLUNK_COUNTER_START : number + 1;
  return number;
}

}  // namespace shell
