#include "desktop/screenshots.h"

#include "desktop/device.h"
#include "desktop/java_runtime.h"
#include "desktop/sdk_call.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {
namespace {

using platform::JavaValue;

struct Listener {
  std::string objectName;
  std::string methodName;
};

std::optional<Listener>& Listening() { return engine::Slot<std::optional<Listener>>(); }

}  // namespace

bool DesktopPermissions::IsGranted(const std::string& permission) {
  EnterSdk(kName, "IsGranted", permission);
  return _granted.contains(permission);
}

void DesktopPermissions::Request(const std::string& permission) {
  EnterSdk(kName, "Request", permission);
  engine::MainThread::Post([this, permission] { _granted.insert(permission); });
}

void TakeScreenshot(const std::string& path) {
  if (const std::optional<Listener>& listener = Listening()) {
    SendMessageLater(listener->objectName, listener->methodName, path);
  }
}

void InstallScreenshots() {
  Java().Define(kBuildVersionClass)->SetField("SDK_INT", kAndroidApiLevel);
  Java()
      .Define(kScreenshotObserverClass)
      ->Method("startListening",
               [](const JavaCall& call) {
                 call.Argument<bool>(2);
                 Listening() = Listener{call.Argument<std::string>(0), call.Argument<std::string>(1)};
                 return JavaValue();
               })
      .Method("stopListening", [](const JavaCall&) {
        Listening().reset();
        return JavaValue();
      });
  platform::Provide<platform::Permissions>(std::make_shared<DesktopPermissions>());
}

}  // namespace desktop
