#include "engine/system/device.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;

class BusinessEventsTest : public support::PlayerTest {
 protected:
  BusinessEventsTest() {
    settings.texts = {{"BUSINESS_EVENTS_IOS_ACCESS_TOKEN", "tok"},
                      {"BUSINESS_EVENTS_IOS_APP_ID", "1234567890"},
                      {"BUSINESS_EVENTS_IOS_BUSINESS_APP_ID", "7000000000000000001"}};
  }

  void TrackEverything() {
    Lua(R"(
      local Tracker = CS.Pavex.SDK.CSTikTokBusinessMgr
      Tracker.TrackCustomEvent("spin", "e1", {bet = "5"})
      Tracker.TrackPurchaseEvent("p1", 2.125, "coins_100", "sku.coins.100")
      Tracker.TrackCheckoutEvent("c1", 0.994, "vip", "sku.vip")
      local ad = {AdUnitId = "unit/1", LoadedAdapterResponseInfo = {AdSourceName = "net", AdSourceId = "9",
                  AdSourceInstanceName = "inst", AdSourceInstanceId = "9.1"},
                  ResponseExtras = {mediation_group_name = "g", mediation_ab_test_name = "t", mediation_ab_test_variant = "v"}}
      Tracker.Instance:HandleAdPaidEvent(ad, {Value = 1250000, CurrencyCode = "USD", Precision = 3})
      ad.ResponseExtras.mediation_ab_test_variant = nil
      Tracker.Instance:HandleAdPaidEvent(ad, {Value = 7, CurrencyCode = "EUR", Precision = 1}))");
  }
};

TEST_F(BusinessEventsTest, OnAndroidTheTrackerNeverStartsAndTracksNothing) {
  Lua("CS.Pavex.SDK.CSTikTokBusinessMgr.Instance:Startup()");
  Step();
  TrackEverything();
  Lua(R"(
    expect(CS.Pavex.SDK.CSTikTokBusinessMgr.isInitialized, false)
    for _, call in ipairs(CS.Desktop.Device.Calls()) do assert(call.target ~= "BusinessEvents", call.method) end)");
}

TEST_F(BusinessEventsTest, StartedOnIosItReportsRoundedPricesAndAdRevenue) {
  engine::Slot<engine::DeviceFacts>().platform = engine::Platform::IOS;
  Lua("CS.Pavex.SDK.CSTikTokBusinessMgr.Instance:Startup(); expect(calls('BusinessEvents', 'Start'), {{true, "
      "'1234567890', '7000000000000000001'}})");
  TrackEverything();
  Step();
  TrackEverything();
  Lua(R"(
    expect(calls("BusinessEvents", "TrackEvent"), {{"spin", "e1", {bet = "5"}}})
    expect(calls("BusinessEvents", "TrackPurchase"), {{{eventId = "p1", value = 2.13, currency = "USD", description = "coins_100",
      contents = {{id = "sku.coins.100", category = "product", name = "coins_100", quantity = 1, price = 2.13}}}}})
    expect(calls("BusinessEvents", "TrackCheckout")[1][1].value, 0.99)
    local revenue = calls("BusinessEvents", "TrackAdRevenue")
    expect(revenue[1][1], {device_ad_mediation_platform = "admob_sdk", value = 1250000, currency_code = "USD", precision = 3,
      ad_unit_id = "unit/1", ad_source_name = "net", ad_source_id = "9", ad_source_instance_name = "inst",
      ad_source_instance_id = "9.1", ad_format = "rewarded", mediation_group_name = "g", mediation_ab_test_name = "t",
      mediation_ab_test_variant = "v"})
    expect({revenue[2][1].mediation_group_name, revenue[2][1].value, #revenue}, {nil, 7, 2}))");
  EXPECT_THAT(Logged(), testing::Contains("TikTok App Events SDK initialized successfully"));
}

TEST_F(BusinessEventsTest, AStartWithoutIdsIsLoggedAndLeavesTheTrackerIdle) {
  engine::Slot<engine::DeviceFacts>().platform = engine::Platform::IOS;
  settings.texts.clear();
  Restart();
  engine::Slot<engine::DeviceFacts>().platform = engine::Platform::IOS;
  Lua("CS.Pavex.SDK.CSTikTokBusinessMgr.Instance:Startup()");
  Step();
  TrackEverything();
  Lua("expect({CS.Pavex.SDK.CSTikTokBusinessMgr.isInitialized, #calls('BusinessEvents', 'TrackEvent')}, {false, 0})");
  EXPECT_THAT(TakeErrors(), ElementsAre("TikTok App Events SDK initialisation failed: code=1, message=the app ids are "
                                        "missing or refused"));
}

}  // namespace
}  // namespace shell
