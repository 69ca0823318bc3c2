#include "shell/launch/later_managers.h"

#include "shell/core/device_info.h"

namespace shell::later {

void StartDebuggerManager() {}

void StartMobileGameKits() {}

void StartDeeplinkManager() {}

int64_t TotalDiskSpace() { return CS_DeviceInfo::Instance().DiskTotal(); }

int64_t FreeDiskSpace() { return CS_DeviceInfo::Instance().DiskFree(); }

void AddNativeMsgRx(engine::SceneObject& /*object*/) {}

}  // namespace shell::later
