#include "shell/launch/later_managers.h"

#include "shell/facade/sdk_manager.h"

namespace shell::later {

void StartDebuggerManager() {}

void StartMobileGameKits() {}

void StartDeeplinkManager() {}

int64_t TotalDiskSpace() { return SDKManager::Instance().GetTotalDiskSpace(); }

int64_t FreeDiskSpace() { return SDKManager::Instance().GetFreeDiskSpace(); }

void AddNativeMsgRx(engine::SceneObject& /*object*/) {}

}  // namespace shell::later
