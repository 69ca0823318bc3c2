#include "shell/services/screen_shot_observer.h"

#include "engine/system/log.h"
#include "platform/java_bridge.h"
#include "platform/permissions.h"
#include "platform/service.h"
#include "shell/core/halvane_utils.h"

namespace shell {
namespace {

using engine::Log;

constexpr std::string_view kMediaImages = "android.permission.READ_MEDIA_IMAGES";
constexpr std::string_view kExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";

struct Held {
  std::shared_ptr<ScreenShotObserver> _instance;
};

platform::JavaObject& ObserverClass() {
  return *platform::Service<platform::JavaBridge>().FindClass(ScreenShotObserver::kJavaClass);
}

// 0 when it cannot be read, which asks for no permission.
int32_t ApiLevel() {
  return platform::GuardedJavaCall(
      "[ScreenShotObserver] SDK_INT: ",
      [] {
        return platform::Service<platform::JavaBridge>().FindClass("android.os.Build$VERSION")->Get<int32_t>("SDK_INT");
      },
      engine::LogType::Warning);
}

}  // namespace

ScreenShotObserver& ScreenShotObserver::Instance() {
  std::shared_ptr<ScreenShotObserver>& instance = engine::Slot<Held>()._instance;
  if (!instance) instance = std::make_shared<ScreenShotObserver>();
  return *instance;
}

void ScreenShotObserver::StartListenScreenShot(const std::optional<std::string>& gameObjectName,
                                               const std::optional<std::string>& methodName,
                                               bool useDetectScreenCapture) {
  const std::string name = gameObjectName.value_or("");
  const std::string method = methodName.value_or("");
  if (name.empty() || method.empty()) {
    Log::Error("[ScreenShotObserver] StartListenScreenShot failed - IsNullOrEmpty: gameObjectName = " + name +
               ", methodName = " + method);
    return;
  }
  if (!IsAndroid()) return;
  try {
    ObserverClass().Call("startListening", name, method, useDetectScreenCapture);
    Log::Info("[ScreenShotObserver] Android screenshot listening started - GameObject: " + name +
              ", Method: " + method);
  } catch (const std::exception& exception) {
    Log::Error(std::string("[ScreenShotObserver] StartListenScreenShot Android exception: ") + exception.what());
  }
}

void ScreenShotObserver::StopListenScreenShot() {
  if (!IsAndroid()) return;
  try {
    ObserverClass().Call("stopListening");
    Log::Info("[ScreenShotObserver] Android screenshot listening stopped");
  } catch (const std::exception& exception) {
    Log::Error(std::string("[ScreenShotObserver] StopListenScreenShot Android exception: ") + exception.what());
  }
}

std::optional<std::string> ScreenShotObserver::LegacyMediaPermission() {
  const int32_t level = ApiLevel();
  if (level > 32) return std::string(kMediaImages);
  if (level < 23) return std::nullopt;
  return std::string(kExternalStorage);
}

bool ScreenShotObserver::HasLegacyMediaPermissionGranted() {
  const std::optional<std::string> permission = LegacyMediaPermission();
  return !permission || platform::Service<platform::Permissions>().IsGranted(*permission);
}

void ScreenShotObserver::RequestLegacyMediaPermission() {
  if (const std::optional<std::string> permission = LegacyMediaPermission()) {
    platform::Service<platform::Permissions>().Request(*permission);
  }
}

}  // namespace shell
