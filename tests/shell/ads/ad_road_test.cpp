/*
 * Takes rewarded ads through loading, showing, payment, failure and destruction, from Lua calls on
 * the manager down to the simulated SDK of the desktop device. Loads and shows are answered in
 * later frames, so a test steps until the awaited event is in `heard` and only then compares it.
 * The recorded platform calls show what was passed on to the SDK, the attribution service,
 * analytics and the crash reporter.
 */
#include "ads_fixture.h"

namespace shell {
namespace {

using AdRoadTest = AdsTest;

TEST_F(AdRoadTest, AShownAdReportsItsEventsInOrderWithAnalyticsRevenueAndLuasPlacement) {
  Initialize();
  // Both requests name the same unit while nothing is loaded yet, and a single LoadRewardedAd may
  // come of them. The info from SetLuaAdInfo is set before the load but must not show until the ad
  // does.
  Lua(R"(
    CS.Desktop.Device.AdClicks(true)
    ads:SetLuaAdInfo("pm-7", "daily_bonus")
    ads:LoadRdAd("rewarded-main", "level=3")
    ads:LoadRdAd("rewarded-main")
    assert(not ads:IsRdAdLoaded("rewarded-main"), "a load waits for the next frame"))");
  ASSERT_TRUE(StepUntil("#heard == 1"));
  // PmId is still nil here. The same record carries "pm-7" and "daily_bonus" once the ad has been
  // shown, so the manager fills them in at the show, not at the load.
  Lua(R"(
    local load = heard[1].e
    expect({heard[1].name, load.AdUnitId, load.AdapterName, load.AdNetwork, load.ResponseId, load.DurationMillis,
            load.PmId}, {"OnAdLoaded", "rewarded-main", "desktop.DesktopMediationAdapter", "Desktop Network",
            "desktop-response-1", 120, nil})
    expect(load.Message, "response_id=desktop-response-1,mediation=desktop.DesktopMediationAdapter,placement_id=0," ..
           "ad_unit_id=rewarded-main,ad_source_name=Desktop Network,ad_source_id=desktop-source-1," ..
           "ad_source_instance_name=Desktop rewarded (default),ad_source_instance_id=1")
    expect(calls("MobileAds", "LoadRewardedAd"), {{"rewarded-main"}})
    expect(calls("CrashReports", "SetCustomKey"), {{"rd_ad_response_id", "desktop-response-1"},
           {"rd_ad_mediation", "desktop.DesktopMediationAdapter"}, {"rd_ad_adapter", "Desktop Network"}})
    ads:LoadRdAd("rewarded-main"))");
  // Nothing can be awaited when the point is that no second load starts, so two frames are given
  // in which a wrong one would appear.
  Step(2);
  Lua(R"(
    expect({#heard, #calls("MobileAds", "LoadRewardedAd")}, {1, 1})  -- A loaded unit is not loaded again.
    assert(ads:CanShowRdAd("rewarded-main"))
    ads:ShowRdAd("rewarded-main"))");
  // OnAdLoaded is already in `heard`, so the last entry exists from the first check on.
  ASSERT_TRUE(StepUntil("heard[#heard].name == 'OnAdClosed'"));
  // Opened and closed reuse the record of the load, whereas paid and earned carry messages and
  // rewards of their own. The adapter, pmid and placement are logged once, with onOpened; later
  // events log their action alone. The fourth custom key is the one set by the show, after the
  // three from the load. The unit still counts as loaded when the reward arrives and no longer
  // does at the close.
  Lua(R"(
    expect(names(), {"OnAdLoaded", "OnAdFullScreenContentOpened", "OnAdImpressionRecorded", "OnAdClicked", "OnAdPaid",
                     "OnAdEarned", "OnAdClosed"})
    local load, opened, paid, earned, closed = heard[1].e, heard[2].e, heard[5].e, heard[6].e, heard[7].e
    assert(opened == load and closed == load, "the events of one ad share the record of its load")
    expect({load.PmId, load.Placement}, {"pm-7", "daily_bonus"})
    expect({paid.Message, paid.Reward.Type, paid.Reward.Value, paid.Reward.Precision, paid.ResponseId, paid.PmId},
           {"none", "USD", 1.234567, 3, "desktop-response-1", "pm-7"})
    expect(paid:ToLogString(), "adUnit=rewarded-main, adNetwork=Desktop Network, " ..
           "instanceName=Desktop rewarded (default), instanceId=1, responseId=desktop-response-1, " ..
           "sourceName=Desktop Network, sourceId=desktop-source-1, placement=daily_bonus, pmid=pm-7, currency=USD, " ..
           "revenue=1.234567")
    expect({earned.Message, earned.Reward.Type, earned.Reward.Value}, {"Reward: Type=coins, Amount=20", "coins", 20})
    expect({heard[6].loaded, heard[7].loaded}, {true, false})  -- Gone by the time it closes.
    expect(calls("Attribution", "TrackAdRevenue"), {{"admob_sdk", 1.234567, "USD", "Desktop Network", "rewarded-main"}})
    expect(calls("CrashReports", "SetCustomKey")[4], {"rd_ad_show", "rewarded-main"})
    local actions = {}
    for _, args in ipairs(calls("Analytics", "LogEvent")) do actions[#actions + 1] = args[1] .. ":" .. args[2] .. "=" .. args[3] end
    expect(actions, {"RewardVideo:action=onOpened", "RewardVideo:adapter=desktop.DesktopMediationAdapter",
                     "RewardVideo:pmid=pm-7", "RewardVideo:placement=daily_bonus", "RewardVideo:action=onImpression",
                     "RewardVideo:action=onClicked", "RewardVideo:action=onPaid", "RewardVideo:action=onEarned",
                     "RewardVideo:action=onClosed"})
    heard = {}
    ads:LoadRdAd("rewarded-main"))");
  // `heard` was emptied, so the one event belongs to the new load. Its id ends in 2, which shows
  // that the closed ad is not handed out again.
  ASSERT_TRUE(StepUntil("#heard == 1"));
  Lua("expect({heard[1].name, heard[1].e.ResponseId}, {'OnAdLoaded', 'desktop-response-2'})");
}

TEST_F(AdRoadTest, AHugePaymentKeepsItsDigits) {
  Initialize();
  // The amount is given in millionths: 12345678901234 / 1000000 = 12345678.901234. These 14 digits
  // fit a double, but a float, with about 7, would lose the end.
  Lua("CS.Desktop.Device.AdPaid(12345678901234, 'IDR', 1); ads:LoadRdAd('rewarded-main')");
  ASSERT_TRUE(StepUntil("#heard == 1"));
  Lua("ads:ShowRdAd('rewarded-main')");
  ASSERT_TRUE(StepUntil("heard[#heard].name == 'OnAdClosed'"));
  Lua(R"(
    expect(calls("Attribution", "TrackAdRevenue"), {{"admob_sdk", 12345678.901234, "IDR", "Desktop Network", "rewarded-main"}}))");
}

TEST_F(AdRoadTest, FailedLoadsAndShowsReachLuaAndLeaveTheUnitUsable) {
  // Before Initialize there is no provider, and the queries give neutral answers: false, an empty
  // string and 0. The load is dropped rather than kept for later, as no event or SDK call follows.
  Lua(R"(
    listen()
    ads:LoadRdAd("rewarded-main")
    expect({ads:IsRdAdLoaded("rewarded-main"), ads:GetAdResponseInfo("rewarded-main"), ads:GetConsentStatus()}, {false, "", 0})
    ads:ShowDebugInspector())");
  Step(2);
  Lua("expect({#heard, #calls('MobileAds', 'LoadRewardedAd')}, {0, 0})");  // Nothing loads before the provider.
  EXPECT_THAT(Logged(engine::LogType::Warning),
              testing::Contains("@ad [CSMobileAdsMgr] 广告提供者未初始化，无法打开 Ad Inspector"));

  // Initialize calls listen() a second time. Registering a name again replaces its function, so an
  // ad event is still heard once; the `consent` list, which could hold doubles, is not read in
  // this test.
  Initialize();
  Lua("CS.Desktop.Device.AdFill(false)");
  Step();
  // The empty unit name is ignored: it brings neither an event nor an SDK call, so the count stops
  // at the one failure of rewarded-main.
  Lua("ads:LoadRdAd(''); ads:LoadRdAd('rewarded-main')");
  ASSERT_TRUE(StepUntil("#heard == 1"));
  Lua(R"(
    local failed = heard[1].e
    expect({heard[1].name, failed.Message, failed.Domain, failed.Code}, {"OnAdLoadFailed", "No fill.", "desktop.ads", 3})
    expect(calls("MobileAds", "LoadRewardedAd"), {{"rewarded-main"}})
    CS.Desktop.Device.AdFill(true))");
  Step();
  Lua("ads:LoadRdAd('rewarded-main')");
  ASSERT_TRUE(StepUntil("#heard == 2"));
  // Showing a unit without an ad fails within the call, with no PmId and no analytics. The second
  // show gets as far as the SDK and fails there, so its event comes frames later, carries "pm-1"
  // and the id of the load, and is logged as onFailed.
  Lua(R"(
    expect(heard[2].name, "OnAdLoaded")  -- A failed load does not block the next.
    heard = {}
    ads:SetLuaAdInfo("pm-1", "shop")
    ads:ShowRdAd("elsewhere")
    expect({names(), heard[1].e.Message, heard[1].e.PmId, #calls("Analytics", "LogEvent")},
           {{"OnAdFullScreenContentFailed"}, "广告无法展示", nil, 0})
    CS.Desktop.Device.FailNext("MobileAds", "Show", 4)
    ads:ShowRdAd("rewarded-main"))");
  ASSERT_TRUE(StepUntil("#heard == 2"));
  // An unknown unit gives a message in place of the JSON, and nil gives the info of the ad that is
  // held. Volumes are clamped to the range 0 to 1: 1.7 becomes 1 and -2 becomes 0, while 0.5
  // passes unchanged.
  Lua(R"(
    expect({heard[2].name, heard[2].e.Message, heard[2].e.PmId, heard[2].e.ResponseId},
           {"OnAdFullScreenContentFailed", "MobileAds.Show failed with code 4", "pm-1", "desktop-response-1"})
    expect(calls("Analytics", "LogEvent"), {{"RewardVideo", "action", "onFailed"}})
    assert(ads:CanShowRdAd("rewarded-main"), "a failed show keeps the ad")
    expect({ads:GetAdResponseInfo("none"), ads:GetAdResponseInfo(nil)},
           {"RewardedAd Obj not found with [none]", '{"responseId":"desktop-response-1",' ..
            '"mediationAdapterClassName":"desktop.DesktopMediationAdapter","adUnitId":"rewarded-main"}'})
    ads:SetAdVolume(1.7); ads:SetAdVolume(-2); CS.Pavex.AD.CSMobileAdsMgr.SetVideoAdVolume(0.5)
    expect(calls("MobileAds", "SetApplicationVolume"), {{1}, {0}, {0.5}})
    ads:DestroyAd("rewarded-main")
    expect({ads:IsRdAdLoaded("rewarded-main"), calls("MobileAds", "Destroy")}, {false, {{"rewarded-main"}}})
    CS.Desktop.Device.FailNext("MobileAds", "OpenAdInspector", 2)
    ads:ShowDebugInspector())");
  // The inspector's failure comes as a logged error and not as an event, so the log is what the
  // test waits on.
  ASSERT_TRUE(StepUntil([&] { return !Logged(engine::LogType::Error).empty(); }));
  EXPECT_THAT(
      TakeErrors(),
      testing::ElementsAre("[AdMobAdProvider] Ad Inspector 打开失败: MobileAds.OpenAdInspector failed with code 2"));
}

TEST_F(AdRoadTest, TheAdsOfADestroyedManagerAreDestroyed) {
  Initialize();
  // rewarded-main is asked for first, yet rewarded-extra is expected to be destroyed first. The
  // comparison is ordered, so a change in how the manager goes through its ads shows up here.
  Lua("ads:LoadRdAd('rewarded-main'); ads:LoadRdAd('rewarded-extra')");
  ASSERT_TRUE(StepUntil("#heard == 2"));
  Lua("ads:DestroySelf()");
  Step();
  Lua("expect(calls('MobileAds', 'Destroy'), {{'rewarded-extra'}, {'rewarded-main'}})");
}

}  // namespace
}  // namespace shell
