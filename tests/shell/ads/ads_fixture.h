// A player whose analytics service is ready, with the ad network's settings, and Lua helpers: `ads` is the ad
// manager; `listen()` registers a function for every ad event that keeps {name, e, loaded} in `heard` (loaded: whether
// the unit held an ad as the event arrived) and records the consent and initialisation events in `consent`;
// `names()` lists the names heard.
#pragma once

#include "shell/facade/sdk_manager.h"
#include "support/player_test_base.h"

namespace shell {

class AdsTest : public support::PlayerTest {
 protected:
  static constexpr const char* kUnit = "rewarded-main";

  AdsTest() {
    settings.texts["ADMOB_APTOIDE_AD_UNIT"] = kUnit;
    settings.texts["ADMOB_TEST_DEVICE_ID"] = "0123456789ABCDEF0123456789ABCDEF";
  }

  void SetUp() override {
    PlayerTest::SetUp();
    Prepare();
  }

  // For each run of the player.
  void Prepare() {
    SDKManager::statics().firebaseInitialized = true;
    Lua(R"(
      ads = CS.Pavex.AD.CSMobileAdsMgr.Instance
      heard, consent = {}, {}
      function listen()
        for _, name in ipairs({"OnAdLoaded", "OnAdLoadFailed", "OnAdFullScreenContentOpened", "OnAdImpressionRecorded",
                               "OnAdClicked", "OnAdPaid", "OnAdEarned", "OnAdClosed", "OnAdFullScreenContentFailed"}) do
          ads:RegisterLuaCallback(name, function(sender, e)
            assert(sender == ads, "the manager sends every event")
            heard[#heard + 1] = {name = name, e = e, loaded = ads:IsRdAdLoaded(e.AdUnitId)}
          end)
        end
        ads.OnGatherConsent:Add(function(status, message) consent[#consent + 1] = {"gather", status, message} end)
        ads.OnConsentStatusChanged:Add(function(can) consent[#consent + 1] = {"status", can} end)
        ads.OnConsentError:Add(function(message) consent[#consent + 1] = {"error", message} end)
        ads:RegisterInitCallback(function(success, message) consent[#consent + 1] = {"init", success, message} end)
      end
      function names()
        local list = {}
        for index, event in ipairs(heard) do list[index] = event.name end
        return list
      end)");
  }

  // Initialises the manager with the player's consent, and waits for the ads SDK.
  void Initialize() {
    Lua("listen(); ads:Initialize()");
    ASSERT_TRUE(StepUntil("ads:IsInitialized()"));
  }
};

}  // namespace shell
