/*
 * Passes each message from the Java side to its listener: the script notifier, the display event
 * or the platform facade.
 */
#include "shell/services/native_msg_rx.h"

#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "shell/core/app_const.h"
#include "shell/core/facade_core.h"
#include "shell/services/cs_notify_manager.h"

namespace shell {
namespace {

struct DisplayEvent {
  base::Event<const std::string&> event;
};

}  // namespace

base::Event<const std::string&>& NativeMsgRx::NativeDisplayChanged() { return engine::Slot<DisplayEvent>().event; }

// Messages are addressed to this scene object, so it has to survive the change from the first
// scene to the next.
void NativeMsgRx::OnFirstFrame() { sceneObject().KeepAcrossScenes(); }

void NativeMsgRx::OnNativeScreenshotDetect(const std::optional<std::string>& filePath) {
  // A null path is dropped, while an empty one still reaches the scripts.
  if (filePath) CSNotifyManager::Instance().NotifyLua(NotiId::SystemScreenShot, filePath);
}

void NativeMsgRx::OnNativeDisplayChanged(const std::string& json) { NativeDisplayChanged().Raise(json); }

void NativeMsgRx::SetInstallReferrer(const std::optional<std::string>& referrerJson) {
  if (referrerJson && !referrerJson->empty()) {
    Facade().SetReferrerJson(*referrerJson);
    engine::Preferences::SetString(AppConst::SP_GP_INSTALL_REFERRER, *referrerJson);
    engine::Preferences::Save();
  }
  // Runs for a null or empty referrer too, so the connection is ended whatever came back; a usable
  // referrer is handed over and saved first.
  Facade().EndConnectGPInstallReferrer();
}

}  // namespace shell
