#include "desktop/ad_sdks.h"

#include "desktop/consent.h"
#include "desktop/mobile_ads.h"
#include "desktop/sdk_call.h"
#include "desktop/stand_in.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"
#include "reflect/describe.h"

namespace desktop {
namespace {

using engine::MainThread;

DesktopMobileAds& Ads() { return StandIn<DesktopMobileAds, platform::MobileAds>(); }

DesktopConsent& ConsentService() { return StandIn<DesktopConsent, platform::Consent>(); }

void AdPaid(int64_t valueMicros, const std::string& currencyCode, int precision) {
  MainThread::Post(
      [paid = platform::MobileAds::AdValue{valueMicros, currencyCode, precision}] { Ads().SetPaid(paid); });
}

void AdsAnswerOffMainThread(bool on) {
  MainThread::Post([on] {
    Ads().SetAnswersOffMainThread(on);
    ConsentService().SetAnswersOffMainThread(on);
  });
}

}  // namespace

void DesktopAdRevenueTracker::TrackAdRevenue(const AdRevenue& adRevenue) {
  EnterSdk(kName, "TrackAdRevenue", adRevenue.source, adRevenue.revenue, adRevenue.currency, adRevenue.adRevenueNetwork,
           adRevenue.adRevenueUnit);
}

void InstallAdSdks() {
  platform::Provide<platform::MobileAds>(std::make_shared<DesktopMobileAds>());
  platform::Provide<platform::Consent>(std::make_shared<DesktopConsent>());
  platform::Provide<platform::AdRevenueTracker>(std::make_shared<DesktopAdRevenueTracker>());
}

void DescribeAdControls(reflect::Registry& types) {
  types.Static("Desktop.Device")
      .StaticMethod(
          "ConsentAnswer",
          [](bool given) { MainThread::Post([given] { ConsentService().SetPlayerGivesConsent(given); }); }, "given")
      .Doc("Whether the player gives consent on the consent forms (at first, yes).")
      .StaticMethod(
          "AdFill", [](bool fill) { MainThread::Post([fill] { Ads().SetFill(fill); }); }, "fill")
      .Doc("Whether ad loads find an ad (at first, yes).")
      .StaticMethod(
          "AdClicks", [](bool clicks) { MainThread::Post([clicks] { Ads().SetClicks(clicks); }); }, "clicks")
      .Doc("Whether the player clicks each ad shown (at first, no).")
      .StaticMethod("AdPaid", &AdPaid, "valueMicros, currencyCode, precision")
      .Doc("What each ad shown pays, in millionths of the currency (at first 1234567 USD, precise: 3).")
      .StaticMethod("AdsAnswerOffMainThread", &AdsAnswerOffMainThread, "on")
      .Doc("The ads SDK and the consent service answer from a thread of their own, as a phone's may.");
}

}  // namespace desktop
