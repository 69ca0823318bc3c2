/*
 * Passes the debugger start and the two disk-space queries on to their managers, while the game
 * kits, deeplink and message receiver calls have empty bodies and change nothing.
 */
#include "shell/launch/later_managers.h"

#include "shell/debug/debugger_manager.h"
#include "shell/facade/sdk_manager.h"

namespace shell::later {

void StartDebuggerManager() { DebuggerManager::Instance().Startup(); }

void StartMobileGameKits() {}

void StartDeeplinkManager() {}

int64_t TotalDiskSpace() { return SDKManager::Instance().GetTotalDiskSpace(); }

int64_t FreeDiskSpace() { return SDKManager::Instance().GetFreeDiskSpace(); }

void AddNativeMsgRx(engine::SceneObject& /*object*/) {}

}  // namespace shell::later
