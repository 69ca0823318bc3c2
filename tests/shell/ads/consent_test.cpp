/*
 * Follows consent from the update through the form to the start of the ads SDK. The SDK starts
 * whether consent is given, refused or cannot be asked for; what depends on the answer is whether
 * ads may load. The tests set the device's answer or its next failure, wait for the manager, then
 * compare the ordered `consent` events: gather comes first, then status or error, and init closes
 * an initialisation.
 */
#include "ads_fixture.h"

namespace shell {
namespace {

using ConsentTest = AdsTest;

// Lua source for the event of a successful start, spliced into the expected lists. The comma
// inside the message belongs to it.
constexpr std::string_view kReady = R"({"init", true, "desktop.DesktopMediationAdapter=True,"})";

TEST_F(ConsentTest, TheSdkStartsWhateverThePlayerAnswersAndAdsLoadOnlyWithConsent) {
  struct Case {
    std::string_view name;
    std::string_view device;   // What the player's side does.
    std::string heardConsent;  // Before the initialisation's own event.
    bool canRequestAds;
  };
  // A refusal is an answer, so it sends a status of false. A failed update or form sends an error
  // instead and no status, but it leaves ads just as unavailable.
  const Case cases[] = {
      {"given", "", R"({"gather", 1, "用户同意已获得"}, {"status", true})", true},
      {"refused", "CS.Desktop.Device.ConsentAnswer(false)", R"({"gather", 0, "用户未同意"}, {"status", false})", false},
      {"update failing", "CS.Desktop.Device.FailNext('Consent', 'Update', 7)",
       R"({"gather", 0, "Consent.Update failed with code 7"}, {"error", "Consent.Update failed with code 7"})", false},
      {"form failing", "CS.Desktop.Device.FailNext('Consent', 'LoadAndShowConsentFormIfRequired', 8)",
       R"({"gather", 0, "Consent.LoadAndShowConsentFormIfRequired failed with code 8"},
          {"error", "Consent.LoadAndShowConsentFormIfRequired failed with code 8"})",
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Restart();
    Prepare();
    Lua(test.device);
    Step();
    // The second Initialize comes while the first is running and must do nothing, which the single
    // Update and the single SDK Initialize below confirm.
    Lua("listen(); ads:Initialize(); ads:Initialize(); assert(ads:IsInitializing())");
    ASSERT_TRUE(StepUntil("ads:IsInitialized()"));
    // The script that follows is one fixed literal for the four cases, so what differs goes in as
    // Lua globals. For "refused" the list is gather 0, status false, then init.
    Lua("expected = {" + test.heardConsent + ", " + std::string(kReady) +
        "}; canRequest = " + (test.canRequestAds ? "true" : "false"));
    Lua(R"(
      expect(consent, expected)
      expect({ads:IsInitializing(), ads:CanRequestAds(), ads:IsConsentGathered()}, {false, canRequest, canRequest})
      expect(calls("Consent", "Update"), {{false, 0, {"0123456789ABCDEF0123456789ABCDEF"}}})
      expect(calls("MobileAds", "SetRequestConfiguration"), {{{"0123456789ABCDEF0123456789ABCDEF"}, 0}})
      expect(#calls("MobileAds", "Initialize"), 1)
      ads:LoadRdAd("rewarded-main"))");
    // One event comes either way. Without consent it is a load failure with the manager's own
    // message.
    ASSERT_TRUE(StepUntil("#heard == 1"));
    Lua(R"(
      if canRequest then
        expect(names(), {"OnAdLoaded"})
      else
        expect({heard[1].name, heard[1].e.Message}, {"OnAdLoadFailed", "用户未同意，无法请求广告"})
      end)");
  }
}

TEST_F(ConsentTest, ThePrivacyFormChangesTheAnswerAndAResetForgetsIt) {
  // Starting from a refusal makes the later yes a real change, which is what sends a status event.
  Lua("CS.Desktop.Device.ConsentAnswer(false)");
  Step();
  Initialize();
  // The listeners look up `consent` as a global when they run, so a new table clears the record
  // without registering them again.
  Lua("consent, done = {}, {}; CS.Desktop.Device.ConsentAnswer(true)");
  Step();
  // Success passes nil, which a Lua list cannot hold, so "ok" stands in for it and #done counts
  // the answers.
  Lua(R"(ads:ShowPrivacyOptionsForm(function(error) done[#done + 1] = error or "ok" end))");
  ASSERT_TRUE(StepUntil("#done == 1"));
  Lua(R"(
    expect(done, {"ok"})
    expect(consent, {{"gather", 1, "用户同意已获得"}, {"status", true}})
    expect({ads:CanRequestAds(), ads:IsConsentGathered(), ads:GetConsentStatus()}, {true, true, 3})
    consent = {}
    ads:ShowPrivacyOptionsForm(function(error) done[#done + 1] = error or "ok" end))");
  ASSERT_TRUE(StepUntil("#done == 2"));
  Lua(R"(
    expect(consent, {{"gather", 1, "用户同意已获得"}})  -- The same answer changes no status.
    consent = {}
    CS.Desktop.Device.FailNext("Consent", "ShowPrivacyOptionsForm", 3)
    ads:ShowPrivacyOptionsForm(function(error) done[#done + 1] = error or "ok" end))");
  ASSERT_TRUE(StepUntil("#done == 3"));
  // The failed form sends no status. The reset reports within the call, so its events are compared
  // without a step, whereas the update after it is answered in a later frame.
  Lua(R"(
    local failure = "Consent.ShowPrivacyOptionsForm failed with code 3"
    expect({done[3], consent}, {failure, {{"gather", 0, failure}, {"error", failure}}})
    consent = {}
    ads:ResetConsentInformation()
    expect(consent, {{"gather", 0, "同意信息已重置"}, {"status", false}})
    expect({ads:CanRequestAds(), ads:IsConsentGathered(), ads:GetConsentStatus()}, {false, false, 0})
    consent = {}
    ads:UpdateConsentInformation())");
  ASSERT_TRUE(StepUntil("#consent == 2"));
  // The update reports a status of false even though the reset has just done so.
  Lua(R"(
    expect(consent, {{"gather", 0, "UpdateConsentInformation"}, {"status", false}})
    assert(not ads:IsConsentGathered(), "an update asks nothing of the player"))");
}

TEST_F(ConsentTest, ASdkThatCannotStartCanBeStartedAgain) {
  // The failure applies to one call only, so the second Initialize can succeed without any change
  // to the device.
  Lua("CS.Desktop.Device.FailNext('MobileAds', 'Initialize', 1); listen(); ads:Initialize()");
  // A failed start never sets IsInitialized, so the wait is for the attempt to end.
  ASSERT_TRUE(StepUntil("not ads:IsInitializing()"));
  // Without a provider the form's callback runs inside the call, so `done` can be checked on the
  // next line. `listen()` is not repeated, since the listeners survive the failed start.
  Lua(R"(
    expect(consent[#consent], {"init", false, "AdMob初始化失败：初始化状态为空"})
    assert(not ads:IsInitialized())
    done = nil
    ads:ShowPrivacyOptionsForm(function(error) done = error end)
    expect(done, "提供者未初始化")
    ads:Initialize())");
  ASSERT_TRUE(StepUntil("ads:IsInitialized()"));
  Lua(std::string("expect(consent[#consent], ") + std::string(kReady) + ")");
}

}  // namespace
}  // namespace shell
