#include "desktop/device.h"

#include "desktop/ad_sdks.h"
#include "desktop/android_classes.h"
#include "desktop/billing.h"
#include "desktop/fold_window.h"
#include "desktop/journal.h"
#include "desktop/memory_plugin.h"
#include "desktop/outside_sdks.h"
#include "desktop/service_sdks.h"
#include "desktop/soft_keyboard.h"
#include "desktop/stand_in.h"
#include "platform/service.h"

namespace desktop {

void InstallDevice() {
  engine::Slot<Journal>();  // Made before the stand-ins, so that it outlasts them.

  platform::Provide<platform::JavaBridge>(std::make_shared<JavaRuntime>());
  DefineAndroidClasses(Java());
  DefineMemoryPlugin(Java());
  DefineBillingClasses(Java());
  InstallAdSdks();
  DefineSoftKeyboard(Java());
  InstallOutsideSdks();
  InstallServiceSdks();
  InstallFoldWindow();
}

JavaRuntime& Java() { return StandIn<JavaRuntime, platform::JavaBridge>(); }

}  // namespace desktop
