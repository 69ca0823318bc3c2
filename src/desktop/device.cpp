#include "desktop/device.h"

#include "desktop/ad_sdks.h"
#include "desktop/android_classes.h"
#include "desktop/journal.h"
#include "desktop/memory_plugin.h"
#include "desktop/outside_sdks.h"
#include "desktop/service_sdks.h"
#include "desktop/soft_keyboard.h"
#include "platform/service.h"

namespace desktop {

void InstallDevice() {
  engine::Slot<Journal>();  // Made before the stand-ins, so that it outlasts them.

  platform::Provide<platform::JavaBridge>(std::make_shared<JavaRuntime>());
  DefineAndroidClasses(Java());
  DefineMemoryPlugin(Java());
  InstallAdSdks();
  DefineSoftKeyboard(Java());
  InstallOutsideSdks();
  InstallServiceSdks();
}

JavaRuntime& Java() { return dynamic_cast<JavaRuntime&>(platform::Service<platform::JavaBridge>()); }

}  // namespace desktop
