/*
 * Checks how Lua listeners are registered with the ad manager, replaced and dropped, and which
 * events and analytics a show brings. The fake provider answers within the call, so results can be
 * compared right after Initialize or ShowRdAd without stepping frames. Loads are the exception:
 * the manager holds them for a later frame.
 */
#include "ads_fixture.h"
#include "shell/ads/fake_ad_provider.h"
#include "shell/ads/mobile_ads_mgr.h"

namespace shell {
namespace {

// Through the provider that answers at once, which development builds may pick.
class LuaCallbacksTest : public AdsTest {
 protected:
  // The base SetUp has already fetched the manager when the factory is set. That is early enough,
  // because the tests call Initialize only afterwards.
  void SetUp() override {
    AdsTest::SetUp();
    CSMobileAdsMgr::providerFactory() = [] { return std::shared_ptr<IAdProvider>(std::make_shared<FakeAdProvider>()); };
  }
};

TEST_F(LuaCallbacksTest, OneFunctionPerEventNameUntilItIsUnregistered) {
  // Names are stored as spelled but matched to events without regard to case. "OnAdClosed" and
  // "onadclosed" are thus two entries that both hear the close, and "ONADCLOSED" is a third name
  // with no function. In the first show "g", which replaced "f", and "lower" speak; after the
  // unregistering only "lower" does, which makes three words. An unknown event, an empty name, a
  // number or nil in place of a function registers nothing, and unregistering an unknown name is
  // harmless.
  Lua(R"(
    local said = {}
    local function say(word) return function() said[#said + 1] = word end end
    ads:RegisterLuaCallback("OnAdClosed", say("f"))
    ads:RegisterLuaCallback("OnAdClosed", say("g"))
    ads:RegisterLuaCallback("onadclosed", say("lower"))
    ads:RegisterLuaCallback("OnAdBogus", say("bogus"))
    ads:RegisterLuaCallback("OnAdClicked", 42)
    ads:RegisterLuaCallback("", say("empty"))
    ads:RegisterLuaCallback("OnAdEarned", nil)
    expect({ads:HasLuaCallback("OnAdClosed"), ads:HasLuaCallback("onadclosed"), ads:HasLuaCallback("ONADCLOSED"),
            ads:HasLuaCallback("OnAdBogus"), ads:HasLuaCallback("OnAdClicked"), ads:HasLuaCallback("OnAdEarned"),
            ads:HasLuaCallback("")}, {true, true, false, false, false, false, false})
    ads:Initialize()
    ads:ShowRdAd("any")
    expect(said, {"g", "lower"})
    ads:UnregisterLuaCallback("OnAdClosed")
    ads:UnregisterLuaCallback("OnAdBogus")
    ads:ShowRdAd("any")
    expect({said, ads:HasLuaCallback("OnAdClosed")}, {{"g", "lower", "lower"}, false})
    ads:RegisterLuaCallback("OnAdClosed", say("again"))
    ads:UnregisterAllLuaCallbacks()
    ads:ShowRdAd("any")
    expect({#said, ads:HasLuaCallback("onadclosed"), ads:HasLuaCallback("OnAdClosed")}, {3, false, false}))");
}

TEST_F(LuaCallbacksTest, UnregisteringAllAlsoDropsTheInitialisationAndConsentListeners) {
  // Functions added directly to OnInitialized go as well, not just those from
  // RegisterInitCallback. The one registered after the clearing is the only one to hear the start,
  // and the nil before it adds nothing.
  Lua(R"(
    local heardInit = {}
    ads:RegisterInitCallback(function() heardInit[#heardInit + 1] = "dropped" end)
    ads.OnInitialized:Add(function() heardInit[#heardInit + 1] = "dropped too" end)
    ads.OnGatherConsent:Add(function() end)
    ads:RegisterInitCallback(nil)
    ads:UnregisterAllLuaCallbacks()
    ads:RegisterInitCallback(function(success, message) heardInit[#heardInit + 1] = {success, message} end)
    ads:Initialize()
    expect(heardInit, {{true, "编辑器模式：Fake初始化成功"}})
    ads:RegisterInitCallback(function() heardInit[#heardInit + 1] = "late" end)
    ads:Initialize()
    expect(#heardInit, 1))");  // A late function does not hear a past result.
}

TEST_F(LuaCallbacksTest, TheFakeProvidersShowRunsToTheEndWithTheManagersAnalytics) {
  // The provider is initialised first, because ShowRdAd later on needs one; the pm and placement
  // are set before the show that reports them.
  Lua(R"(
    listen()
    ads:Initialize()
    ads:SetLuaAdInfo("pm-2", "wheel")
    ads:LoadRdAd("never-loaded"))");
  // The load is taken up in a later frame. Without this step, finding no event would prove
  // nothing.
  Step();
  // DestroyAd does not change the answer of IsRdAdLoaded, as this provider reports any unit as
  // loaded. No load record exists, so the adapter is logged empty, while pmid and placement still
  // come from SetLuaAdInfo. The earned message says FakeReward and the reward itself Coins. The
  // single consent entry is the init event: neither the consent service nor the ads SDK is called.
  Lua(R"(
    -- The fake provider holds every unit, so the manager's load finds it loaded and asks for nothing.
    expect({#heard, ads:IsRdAdLoaded("never-loaded"), ads:CanShowRdAd("x"), ads:GetAdResponseInfo("x")},
           {0, true, true, "Fake Ad Response Info"})
    ads:DestroyAd("never-loaded")
    assert(ads:IsRdAdLoaded("never-loaded"))
    ads:ShowRdAd("never-loaded")
    expect(names(), {"OnAdFullScreenContentOpened", "OnAdImpressionRecorded", "OnAdPaid", "OnAdEarned", "OnAdClosed"})
    local paid, earned = heard[3].e, heard[4].e
    expect({paid.Message, paid.Reward.Type, paid.Reward.Value, paid.Reward.Precision, paid.PmId},
           {"AdValue: CurrencyCode=Fake USD, Value=0.01", "Fake USD", 0.01, 0, "pm-2"})
    expect({earned.Message, earned.Reward.Type, earned.Reward.Value}, {"Reward: Type=FakeReward, Amount=10", "Coins", 10})
    local actions = {}
    for _, args in ipairs(calls("Analytics", "LogEvent")) do actions[#actions + 1] = args[2] .. "=" .. args[3] end
    expect(actions, {"action=onOpened", "adapter=", "pmid=pm-2", "placement=wheel", "action=onImpression",
                     "action=onPaid", "action=onEarned", "action=onClosed"})
    expect({#calls("MobileAds", "Initialize"), #calls("Consent", "Update"), #consent}, {0, 0, 1}))");
}

}  // namespace
}  // namespace shell
