/*
 * Checks what the facade does while it is made and what it holds back until the analytics
 * dependency check has answered. The first use of SDKManager.Instance makes the facade and starts
 * the SDKs, so platform, forced failures and listeners must be arranged around that moment. The
 * check answers after a frame step; until then, and for the rest of the run if it fails, analytics
 * and crash calls are dropped. The tests read the outgoing calls through journal() for their order
 * and calls() for their arguments.
 */
#include "engine/system/device.h"
#include "facade_fixture.h"
#include "shell/facade/sdk_manager.h"

namespace shell {
namespace {

using StartupTest = FacadeTest;

TEST_F(StartupTest, MakingTheFacadeStartsEverySdkInOrderAndAnalyticsOnceItsCheckAnswers) {
  // The user id is set last, after the facade is made but before the next frame, because the crash
  // reporter is given the id when the check answers. Reading journal() also uses up its entries:
  // the read after the step lists just the two new calls, while calls() still finds older ones.
  Lua(R"(
    sdk = CS.SDKManager.Instance
    expect(journal(), {
      "AppleSignIn.IsCurrentPlatformSupported",
      "Analytics.CheckDependencies",
      "HelpDesk.Install",
      "Attribution.GetGoogleAdId",
      "com.slotshell.player.Player.currentActivity",
    })
    expect(calls("HelpDesk", "Install"),
           {{"maker_platform_20240101000000000-0123456789abcde", "maker.helpdesk.invalid", {isForChina = false}}})
    expect(CS.SDKManager.firebaseInitialized, false)
    CS.Pavex.CS_UserData.Instance.UserId = "u-77")");
  Step();
  Lua(R"(
    expect(CS.SDKManager.firebaseInitialized, true)
    expect(journal(), {"Analytics.SetCollectionEnabled", "CrashReports.SetUserId"})
    expect({calls("Analytics", "SetCollectionEnabled"), calls("CrashReports", "SetUserId")}, {{{true}}, {{"u-77"}}}))");
}

TEST_F(StartupTest, EveryAnalyticsAndCrashCallWaitsForTheServiceAndAFailedCheckDropsThemForTheRun) {
  // Each gated member with what it journals once the service is ready.
  Lua(R"(
    gated = {
      {function(s) s:FirebaseSetUserId("u1") end, "CrashReports", "SetUserId"},
      {function(s) s:FirebaseSetCustomKey("k", "v") end, "CrashReports", "SetCustomKey"},
      {function(s) s:FirebaseCrashLog("line") end, "CrashReports", "Log"},
      {function(s) s:FirebaseCrashLogException("boom") end, "CrashReports", "RecordException"},
      {function(s) s:FirebaseSetConsent(true, true, false, false) end, "Analytics", "SetConsent"},
      {function(s) s:FirebaseLogEvent("spin") end, "Analytics", "LogEvent"},
      {function(s) s:FirebaseLogLogin() end, "Analytics", "LogEvent"},
      {function(s) s:FirebaseLogSignUpFb() end, "Analytics", "LogEvent"},
    }
    function callAll()
      local sdk, reached = CS.SDKManager.Instance, {}
      for _, case in ipairs(gated) do
        local before = #calls(case[2], case[3])
        case[1](sdk)
        reached[#reached + 1] = #calls(case[2], case[3]) > before
      end
      return reached
    end
    local none = {false, false, false, false, false, false, false, false}
    CS.Desktop.Device.FailNext("Analytics", "CheckDependencies", 3)
    expect(callAll(), none))");
  Step(3);
  // One error in all: the failed check is reported once, and the eight calls dropped before it add
  // none.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                testing::HasSubstr("Could not resolve all Firebase dependencies: UnavailableMissing")));
  // Calling again after the answer shows that a failed check is final for the run, and that the
  // earlier calls were not queued for later. The help desk call also shows its tag text "a,b"
  // split into two tags.
  Lua(R"(
    expect(callAll(), {false, false, false, false, false, false, false, false})
    -- The services that need no analytics still work.
    local sdk = CS.SDKManager.Instance
    sdk:TrackSimpleEvent("ev1"); sdk:CustomHelpShiftShowConversation("a,b", {}, nil)
    expect({#calls("Attribution", "TrackEvent"), calls("HelpDesk", "ShowConversation")}, {1, {{{tags = {"a", "b"}}}}}))");
}

TEST_F(StartupTest, OnceTheServiceIsReadyEachCallReachesItsSdkWithItsArguments) {
  Lua("sdk = CS.SDKManager.Instance");
  Step();
  // Empty input is treated in two ways: an empty user id is sent as "0000000", but an empty crash
  // line is not sent, so the log holds just "reel stuck". The booleans for consent become
  // "granted" and "denied" in the order of the four arguments.
  Lua(R"(
    sdk:FirebaseSetUserId(""); sdk:FirebaseCrashLog("")
    sdk:FirebaseSetConsent(true, true, false, false)
    sdk:FirebaseCrashLog("reel stuck"); sdk:FirebaseLogLogin(); sdk:FirebaseLogSignUpFb()
    expect(calls("CrashReports", "SetUserId"), {{"0000000"}})
    expect(calls("CrashReports", "Log"), {{"reel stuck"}})
    expect(calls("Analytics", "SetConsent"), {{{ad_storage = "granted", analytics_storage = "granted",
                                                 ad_user_data = "denied", ad_personalization = "denied"}}})
    expect(calls("Analytics", "LogEvent"), {{"login"}, {"sign_up"}}))");
}

TEST_F(StartupTest, InTheEditorTheFacadeTakesTheEditorsFixedAnswers) {
  // Set before the facade exists, since the platform decides which manager it makes. In the editor
  // the login answers within the call itself, so no frame is stepped before `heard` is compared,
  // and neither the sign-in service nor the help desk appears in the journal.
  engine::Slot<engine::DeviceFacts>().platform = engine::Platform::Editor;
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    assert(rawequal(typeof(sdk.PlatformSDKManager), typeof(CS.Pavex.EditorSDKManager)))
    expect(journal(), {"Analytics.CheckDependencies", "Attribution.GetGoogleAdId",
                       "com.slotshell.player.Player.currentActivity"})
    expect({sdk:GetInternalBuildNumber(), sdk:IsPlatformSupportedAppleLogin()}, {"0", false})
    sdk:AppleLogin(function(...) heard = {...} end)
    expect(heard, {"1000001", "editor.auth.0", '{"userId":"1000001","email":"tom@editor.invalid","fullName":"Tom"}'})
    sdk:SetFBATE(true))");
  EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("@halvane SetFBATE: True")));
}

}  // namespace
}  // namespace shell
