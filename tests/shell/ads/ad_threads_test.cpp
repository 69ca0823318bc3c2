/*
 * Makes the simulated ads SDK answer on a thread of its own and checks that listeners still run on
 * the main thread and in order. Native listeners count arrivals on a wrong thread, while Lua takes
 * one ad from consent to close. The whole run is done twice, with the SDK's own main-thread option
 * off and on, and must come out the same.
 */
#include <atomic>

#include "ads_fixture.h"
#include "engine/system/main_thread.h"
#include "platform/mobile_ads.h"
#include "platform/service.h"
#include "shell/ads/mobile_ads_mgr.h"

namespace shell {
namespace {

using AdThreadsTest = AdsTest;

// Counts the manager's events that reach a listener off the main thread.
void CountOffMainThread(CSMobileAdsMgr& ads, std::atomic<int>& offMainThread) {
  // A listener could run on the SDK's thread while the test reads the count, hence the atomic.
  const auto check = [&offMainThread] {
    if (!engine::MainThread::IsCurrent()) ++offMainThread;
  };
  for (MobileAdEvent* event :
       {&ads.OnAdEarned, &ads.OnAdLoaded, &ads.OnAdLoadFailed, &ads.OnAdClosed, &ads.OnAdClicked, &ads.OnAdPaid,
        &ads.OnAdImpressionRecorded, &ads.OnAdFullScreenContentOpened, &ads.OnAdFullScreenContentFailed}) {
    event->Add([check](reflect::Object&, MobileAdEventArgs&) { check(); });
  }
  // These events pass other arguments than the ad events, so they cannot join the list above.
  ads.OnInitialized.Add([check](bool, const std::string&) { check(); });
  ads.OnGatherConsent.Add([check](int, const std::string&) { check(); });
  ads.OnConsentStatusChanged.Add([check](bool) { check(); });
}

TEST_F(AdThreadsTest, AnswersFromTheSdksOwnThreadReachLuaOnTheMainThreadInOrder) {
  for (const bool sdkEventsOnMainThread : {false, true}) {
    SCOPED_TRACE(sdkEventsOnMainThread ? "ad events asked for on the main thread" : "every answer off it");
    // The second round needs a fresh player, because the call counts below expect a single run.
    // Prepare has to follow, as it sets up the Lua helpers again.
    Restart();
    Prepare();
    Lua("CS.Desktop.Device.AdsAnswerOffMainThread(true)");
    Step();
    // This probe proves that the device really answers off the main thread. Without it, a device
    // that ignored the switch would leave the count at 0 and the test would pass for nothing.
    std::atomic<bool> sdkAnswersOffMainThread = false;
    platform::Service<platform::MobileAds>().OpenAdInspector(
        [&](const std::optional<std::string>&) { sdkAnswersOffMainThread = !engine::MainThread::IsCurrent(); });
    ASSERT_TRUE(StepUntil([&] { return sdkAnswersOffMainThread.load(); }));

    std::atomic<int> offMainThread = 0;
    // The counters go in before Initialize so that the consent and initialisation answers are
    // checked as well.
    CountOffMainThread(CSMobileAdsMgr::Instance(), offMainThread);
    Initialize();
    lua().SetGlobal("eventsOnMainThread", sdkEventsOnMainThread);
    Lua(R"(
      expect(consent, {{"gather", 1, "用户同意已获得"}, {"status", true},
                       {"init", true, "desktop.DesktopMediationAdapter=True,"}})
      ads:SetCallbackOnMainThread(eventsOnMainThread)
      ads:SetLuaAdInfo("pm-3", "lobby")
      ads:LoadRdAd("rewarded-main"))");
    ASSERT_TRUE(StepUntil("#heard == 1"));
    Lua("ads:ShowRdAd('rewarded-main')");
    ASSERT_TRUE(StepUntil("heard[#heard].name == 'OnAdClosed'"));
    Lua(R"(
      expect(names(), {"OnAdLoaded", "OnAdFullScreenContentOpened", "OnAdImpressionRecorded", "OnAdPaid", "OnAdEarned",
                       "OnAdClosed"})
      expect({heard[4].e.Reward.Value, heard[4].e.PmId, heard[6].loaded}, {1.234567, "pm-3", false})
      expect(calls("MobileAds", "SetEventsOnMainThread"), {{eventsOnMainThread}})
      expect(#calls("Attribution", "TrackAdRevenue"), 1))");
    EXPECT_EQ(offMainThread, 0);
  }
}

}  // namespace
}  // namespace shell
