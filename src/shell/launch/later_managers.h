// The places in the launch of the managers that this build does not have yet. Each call holds its manager's place in
// the sequence and does nothing until the manager is built; then it calls the manager. Main thread only.
#pragma once

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace shell::later {

// Launch step 2: `DebuggerManager.Instance.Startup()`.
void StartDebuggerManager();
// Launch step 5: `CSMobileGameKits.Instance.Startup()`.
void StartMobileGameKits();
// Launch step 6: `CSDeeplinkManager.Instance.Startup()`.
void StartDeeplinkManager();

// `SDKManager.GetTotalDiskSpace()` and `GetFreeDiskSpace()`, as the device state answers them.
int64_t TotalDiskSpace();
int64_t FreeDiskSpace();

// The receiver component of the first scene's object "NativeMsgRx".
void AddNativeMsgRx(engine::SceneObject& object);

}  // namespace shell::later
