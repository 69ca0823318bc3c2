// Reports business events (custom events, purchases, checkouts and rewarded-ad revenue) to the business-events SDK.
// The SDK is started on iOS only, with the app's ids and token from the settings; until it has started, and always on
// Android, every tracking call returns at once. Main thread only.
#pragma once

#include <map>
#include <string>

#include "platform/ad_revenue.h"
#include "shell/core/singleton.h"

namespace shell {

class CSTikTokBusinessMgr final : public MonoSingleton<CSTikTokBusinessMgr> {
 public:
  void Startup() override;
  void Dispose() override;

  static bool isInitialized();

  static void TrackCustomEvent(const std::string& eventName, const std::string& eventId,
                               const std::map<std::string, std::string>& properties);
  // The price is rounded to cents, halves away from zero, and reported in USD.
  static void TrackPurchaseEvent(const std::string& eventId, double price, const std::string& pid,
                                 const std::string& sku);
  static void TrackCheckoutEvent(const std::string& eventId, double price, const std::string& pid,
                                 const std::string& sku);
  void HandleAdPaidEvent(const platform::PaidAd& rewardedAd, const platform::AdValue& adValue);

 private:
  static void SetInitialized(bool initialized);
};

}  // namespace shell
