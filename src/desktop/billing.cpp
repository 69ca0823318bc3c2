#include "desktop/billing.h"

#include "desktop/appcoins_billing.h"
#include "desktop/samsung_iap.h"
#include "engine/system/main_thread.h"
#include "engine/system/slots.h"
#include "reflect/describe.h"

namespace desktop {

void DefineBillingClasses(JavaRuntime& java) {
  engine::Slot<AppCoinsBilling>().Define(java);
  engine::Slot<SamsungIap>().Define(java);
}

void DescribeBillingControls(reflect::Registry& types) {
  types.Static("Desktop.Device")
      .StaticMethod(
          "BillingConnected",
          [](bool on) { engine::MainThread::Post([on] { engine::Slot<AppCoinsBilling>().SetConnected(on); }); }, "on")
      .Doc(
          "Whether the Aptoide billing service can be reached. Losing it tells the app; while it is lost, every "
          "billing call fails with the code of an unavailable service.");
}

}  // namespace desktop
