// The event-collector output of telemetry: one request for each record, at once, with no queue and no retry.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "reflect/object.h"
#include "shell/core/device_info.h"

namespace shell {

class ReporterSplunk final : public reflect::Object {
 public:
  static constexpr int32_t SPLUNK_COUNTER_START = 10000;
  static constexpr int32_t COUNTER_OVERFLOW_THRESHOLD = 2147473647;

  // Copies the launch time stamp and the device fragment, which later changes do not reach.
  void Init();
  void ReportLog(const std::string& event_type, int32_t event_id, const std::string& extra_data);
  void Dispose() {}

  std::string GetBaseInfo() const;
  // Takes the record's number.
  std::string GetSplunkLogInfo();
  static std::string GetRealtimeSinceStartupSafe() { return CS_DeviceInfo::GetRealtimeSinceStartupSafe(); }
  int32_t GetAndIncrementSplunkCounter();

  // The number of the next record.
  int32_t logCounter() const { return _logCounter; }
  void SetLogCounter(int32_t counter) { _logCounter = counter; }

 private:
  std::string _cachedStaticBaseInfo;
  int32_t _logCounter = SPLUNK_COUNTER_START;
};

}  // namespace shell
