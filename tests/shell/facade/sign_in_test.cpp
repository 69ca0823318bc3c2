#include "engine/system/device.h"
#include "facade_fixture.h"

namespace shell {
namespace {

class SignInTest : public FacadeTest {
 protected:
  // Call this before a script first touches SDKManager.Instance: the facade asks for platform
  // support while it is being made, and a later change would miss that.
  void PlayIos() { engine::Slot<engine::DeviceFacts>().platform = engine::Platform::IOS; }
};

TEST_F(SignInTest, OnIosASignInAnswersInALaterFrameWithItsJsonEscapedAndIsRemembered) {
  PlayIos();
  // The names and the address carry quotes, a backslash, a tab and a newline, so the JSON is wrong
  // unless each field is escaped. The full name joins the fourth SignInAs argument, a space and
  // the third.
  Lua(R"(
    sdk = CS.SDKManager.Instance
    expect(journal()[1], "AppleSignIn.IsCurrentPlatformSupported")
    expect(calls("AppleSignIn", "CreateManager"), {{}})
    CS.Desktop.Device.SignInAs('001."q"', 'a"b\\c@x.invalid', 'Zoë\t', 'O"Neil\n')
    sdk:AppleLogin(function(...) heard = {...} end)
    expect({heard, sdk:IsAppleLogin()}, {nil, false}))");
  Step();
  Lua(R"(
    expect({heard[1], heard[2], sdk:IsAppleLogin(), sdk:IsPlatformSupportedAppleLogin()},
           {'001."q"', "c0de.desktop", true, true})
    expect(heard[3], '{"userId":"001.\\"q\\"","email":"a\\"b\\\\c@x.invalid","fullName":"O\\"Neil\\n Zoë\\t"}')
    expect(require("pv_cjson").decode(heard[3]), {userId = '001."q"', email = 'a"b\\c@x.invalid', fullName = 'O"Neil\n Zoë\t'})
    expect(CS.Engine.Preferences.GetString("PL_APPLE_USER_ID"), '001."q"')
    expect(calls("AppleSignIn", "LoginWithAppleId"), {{true, true}}))");

  // The next run checks the stored user's credential with the service.
  Restart();
  // A restart ends the old facade, so the platform is set again before the new one is made and
  // looks up the stored user.
  PlayIos();
  Lua("sdk = CS.SDKManager.Instance; expect(calls('AppleSignIn', 'GetCredentialState'), {{'001.\"q\"'}})");
  Step();
  Lua(R"(
    expect(sdk:IsAppleLogin(), false) -- A new desktop knows no authorised account.
    CS.Desktop.Device.SignInAs("002", "b@x.invalid")
    sdk:AppleLogin(nil))");
  Step();
  // The logout clears the flag and the stored id at once but does not cancel the check asked for
  // just before it. That answer comes a frame later and sets the flag again.
  Lua(R"(
    sdk:CheckCredentialStatusForUserId("002"); sdk:AppleLogout()
    expect({sdk:IsAppleLogin(), CS.Engine.Preferences.HasKey("PL_APPLE_USER_ID")}, {false, false}))");
  Step();
  Lua("expect(sdk:IsAppleLogin(), true) -- The check answers in a later frame: the account is authorised.");
}

TEST_F(SignInTest, AFailedSignInNamesItsErrorAndANamelessCredentialGivesAnEmptyName) {
  PlayIos();
  // Four logins are started within one frame. Their answers arrive in the order of the calls, with
  // 1001 named "Canceled", 1004 "Failed" and the unlisted 7 "Unknown".
  Lua(R"(
    sdk = CS.SDKManager.Instance
    heard = {}
    local function listen(...) heard[#heard + 1] = {...} end
    for _, code in ipairs({1001, 1004, 7}) do
      CS.Desktop.Device.FailNext("AppleSignIn", "LoginWithAppleId", code)
      sdk:AppleLogin(listen)
    end
    CS.Desktop.Device.SignInAs("003", "c@x.invalid")
    sdk:AppleLogin(listen))");
  Step();
  Lua(R"(
    expect(heard, {{"", "Canceled", "{}"}, {"", "Failed", "{}"}, {"", "Unknown", "{}"},
                   {"003", "c0de.desktop", '{"userId":"003","email":"c@x.invalid","fullName":""}'}}))");
}

TEST_F(SignInTest, OnAndroidSignInDoesNothingAndNeverCallsBack) {
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    sdk:AppleLogin(function() called = true end)
    sdk:CheckCredentialStatusForUserId("001"); sdk:AppleLogout())");
  Step(2);
  Lua(R"(
    expect({called, CS.SDKManager.Instance:IsAppleLogin()}, {nil, false})
    expect({#calls("AppleSignIn", "CreateManager"), #calls("AppleSignIn", "LoginWithAppleId")}, {0, 0}))");
}

}  // namespace
}  // namespace shell
