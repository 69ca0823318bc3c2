/*
 * Forwards custom events, purchases, checkouts and ad revenue to the business-events SDK, all
 * behind one initialized flag. Startup clears the flag and, on iOS, starts the SDK; the flag turns
 * true only when the SDK's callback reports success. Tracking calls made before that are dropped,
 * not queued. Purchases and checkouts share one builder, so both report the same fields.
 */
#include "shell/services/cs_tiktok_business_mgr.h"

#include <cmath>

#include "base/format.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "platform/business_events.h"
#include "platform/service.h"
#include "shell/core/app_const.h"

namespace shell {
namespace {

using reflect::Value;

// Kept in an engine slot and not in the manager, so that the static tracking calls can read it
// without an instance.
struct Tracker {
  bool isInitialized = false;
};

platform::BusinessEvents& Sdk() { return platform::Service<platform::BusinessEvents>(); }

platform::PurchaseEvent PurchaseOf(const std::string& eventId, double price, const std::string& pid,
                                   const std::string& sku) {
  // Still an amount in dollars, not a count of cents: 0.125 becomes 12.5, rounds to 13 and is
  // reported as 0.13. A price of -0.125 gives -0.13.
  const double cents = std::round(price * 100) / 100;  // std::round takes halves away from zero.
  // The event carries a single item with quantity 1, so the item's price and the event's value
  // must be the same rounded number.
  return {.eventId = eventId,
          .value = cents,
          .currency = "USD",
          .description = pid,
          .contents = {{.id = sku, .category = "product", .name = pid, .quantity = 1, .price = cents}}};
}

}  // namespace

bool CSTikTokBusinessMgr::isInitialized() { return engine::Slot<Tracker>().isInitialized; }

void CSTikTokBusinessMgr::SetInitialized(bool initialized) { engine::Slot<Tracker>().isInitialized = initialized; }

void CSTikTokBusinessMgr::Startup() {
  MonoSingleton::Startup();
  SetInitialized(false);
  // On other platforms the flag stays false, which turns every tracking method below into a no-op.
  if (engine::Slot<engine::DeviceFacts>().platform != engine::Platform::IOS) return;
  const platform::BusinessEventsConfig config{
      .accessToken = AppConst::Setting("BUSINESS_EVENTS_IOS_ACCESS_TOKEN"),
      .appId = AppConst::Setting("BUSINESS_EVENTS_IOS_APP_ID"),
      .businessAppId = AppConst::Setting("BUSINESS_EVENTS_IOS_BUSINESS_APP_ID")};
  // The answer comes through the callback, so tracking must not assume that the SDK is ready when
  // Startup returns. A failed start is only logged; nothing here tries again.
  Sdk().Start(config, [](bool started, int code, const std::string& message) {
    if (started) {
      SetInitialized(true);
      engine::Log::Info("TikTok App Events SDK initialized successfully");
    } else {
      engine::Log::Error(
          base::Format("TikTok App Events SDK initialisation failed: code={0}, message={1}", code, message));
    }
  });
}

void CSTikTokBusinessMgr::Dispose() {
  SetInitialized(false);
  MonoSingleton::Dispose();
}

void CSTikTokBusinessMgr::TrackCustomEvent(const std::string& eventName, const std::string& eventId,
                                           const std::map<std::string, std::string>& properties) {
  if (isInitialized()) Sdk().TrackEvent(eventName, eventId, properties);
}

void CSTikTokBusinessMgr::TrackPurchaseEvent(const std::string& eventId, double price, const std::string& pid,
                                             const std::string& sku) {
  if (isInitialized()) Sdk().TrackPurchase(PurchaseOf(eventId, price, pid, sku));
}

void CSTikTokBusinessMgr::TrackCheckoutEvent(const std::string& eventId, double price, const std::string& pid,
                                             const std::string& sku) {
  if (isInitialized()) Sdk().TrackCheckout(PurchaseOf(eventId, price, pid, sku));
}

// Builds one flat record of ten fixed fields, plus three mediation fields when the response has
// them all. The ad's value and precision are passed on as they come, without the rounding that
// purchases get.
void CSTikTokBusinessMgr::HandleAdPaidEvent(const platform::PaidAd& rewardedAd, const platform::AdValue& adValue) {
  if (!isInitialized()) return;
  const platform::AdapterResponseInfo& adapter = rewardedAd.LoadedAdapterResponseInfo;
  std::map<std::string, Value> revenue = {{"device_ad_mediation_platform", "admob_sdk"},
                                          {"value", adValue.Value},
                                          {"currency_code", adValue.CurrencyCode},
                                          {"precision", adValue.Precision},
                                          {"ad_unit_id", rewardedAd.AdUnitId},
                                          {"ad_source_name", adapter.AdSourceName},
                                          {"ad_source_id", adapter.AdSourceId},
                                          {"ad_source_instance_name", adapter.AdSourceInstanceName},
                                          {"ad_source_instance_id", adapter.AdSourceInstanceId},
                                          {"ad_format", "rewarded"}};
  // The mediation extras come as a set or not at all.
  const std::map<std::string, std::string>& extras = rewardedAd.ResponseExtras;
  constexpr std::string_view kExtras[] = {"mediation_group_name", "mediation_ab_test_name",
                                          "mediation_ab_test_variant"};
  // If the response names a group and a test but no variant, none of the three is added and the
  // record keeps its ten fields. Checking all keys first also means that the lookups with at()
  // below cannot throw.
  if (std::ranges::all_of(kExtras, [&](std::string_view key) { return extras.contains(std::string(key)); })) {
    for (std::string_view key : kExtras) revenue[std::string(key)] = extras.at(std::string(key));
  }
  Sdk().TrackAdRevenue(revenue);
}

}  // namespace shell
