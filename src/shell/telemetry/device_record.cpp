// The device state's own telemetry record, which needs the telemetry facade.
#include "base/format.h"
#include "shell/core/device_info.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {

void CS_DeviceInfo::ReportDeviceInfo() {
  const std::string text = base::Format("disk_total={0}, disk_free={1}, mem_total={2}, mem_used={3}", DiskTotal(),
                                        DiskFree(), memorySize, MemoryUsed());
  SplunkManager::Instance().SendSplunkClientAction(2, text);
}

}  // namespace shell
