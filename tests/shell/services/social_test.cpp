#include "engine/system/device.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

// Scripts have `Fb` and `answers`, where `note(name)` makes a callback that files its (code, text) under the name.
class SocialTest : public support::PlayerTest {
 protected:
  SocialTest() { settings.texts = {{"FB_LOGIN_NONCE", "nonce-a"}, {"FB_LIMITED_LOGIN_NONCE", "nonce-b"}}; }

  void SetUp() override {
    PlayerTest::SetUp();
    Lua(R"(
      Fb, Device, answers = CS.Pavex.CSFacebookMgr.Instance, CS.Desktop.Device, {}
      function note(name) return function(code, text) answers[name] = {code, text} end end)");
  }
};

TEST_F(SocialTest, LogInResultsMapToCodesAndANobodyLoggedInIsLoggedOut) {
  Lua(R"(
    for _, case in ipairs({{"nobody", 3}, {"cancelled", 1}, {"no raw", 2}, {"no result", 4}, {"error", 9}, {"ok"}}) do
      if case[2] then Device.FailNext("Social", "LogInWithReadPermissions", case[2]) end
      Fb:FbLogin(note(case[1]), {"public_profile", "email"})
    end
    expect(Fb.IsFbLogin, false))");
  Step();
  Lua(R"(
    local raw = answers.ok[2]
    assert(raw:find('"granted_permissions":["public_profile","email"]', 1, true), raw)
    expect(answers, {nobody = {1, raw}, cancelled = {1, '{"cancelled":true}'}, ["no raw"] = {1, ""},
                     ["no result"] = {1, ""}, error = {1, "LogIn failed with code 9"}, ok = {0, raw}})
    expect(#calls("Social", "LogOut"), 1)
    expect({Fb.IsFbLogin, Fb.FbAccessToken, Fb:GetCurrentProfile().FirstName, Fb:GetCurrentAuthenticationToken()},
           {true, Fb:GetCurrentAccessToken(), "Desktop", nil})
    Fb:FbLogout()
    expect({Fb.IsFbLogin, Fb.FbAccessToken, Fb:GetCurrentProfile()}, {false, nil, nil}))");
}

TEST_F(SocialTest, RequestResultsMapToCodesWithErrorObjects) {
  Lua(R"(
    local Graph = CS.Pavex.GraphMethod
    Fb:FbGraphAPI("/me", Graph.GET, note("ok"))
    for _, case in ipairs({{"cancelled", 1}, {"empty", 2}, {"null", 4}, {"error", 9}}) do
      Device.FailNext("Social", "GraphRequest", case[2])
      Fb:FbGraphAPI("/me/friends", Graph.POST, note(case[1]))
    end
    Device.FailNext("Social", "ShareLink", 2)
    Fb:FBShareLink("https://game.example.invalid", note("share"), "Title", "", "")
    Device.FailNext("Social", "SendAppRequest", 4)
    Fb:FbAppRequest("Join me", note("request"), "app_users", "11,22,,44")
    Device.FailNext("Social", "SendAppRequest", 9)
    Fb:FbAppRequestCustom("Send a life", note("custom"), CS.Pavex.AppRequestActionType.ASKFOR, "life", "", "7,8", "d", "t")
    Fb:FbAppRequest("Join me", note("sent"), "", ""))");
  Step();
  Lua(R"lua(
    local function failure(message) return {1, '{"error":{"message":"' .. message .. '"}}'} end
    expect(answers, {ok = {0, '{"id":"' .. answers.ok[2]:match('"id":"(%w+)"') .. '","query":"/me"}'},
                     cancelled = {1, '{"cancelled":true}'}, empty = failure("RawResult IsNullOrEmpty."),
                     null = failure("IResult is null."), error = {1, '{"error":{"code":9}}'},
                     share = failure("RawResult IsNullOrEmpty."), request = failure("IResult is null."),
                     custom = {1, "SendAppRequest failed with code 9"}, sent = {0, '{"request":"1","to":[]}'}})
    expect(calls("Social", "GraphRequest"), {{"/me", "GET"}, {"/me/friends", "POST"}, {"/me/friends", "POST"},
                                             {"/me/friends", "POST"}, {"/me/friends", "POST"}})
    local requests = calls("Social", "SendAppRequest")
    expect({requests[1][1].to, requests[1][1].filters, requests[1][1].actionType}, {{"11", "22", "", "44"}, {"app_users"}, nil})
    expect({requests[2][1].to, requests[2][1].filters, requests[2][1].excludeIds, requests[2][1].actionType,
            requests[2][1].objectId, requests[2][1].data, requests[2][1].title}, {{}, {}, {"7", "8"}, "ASKFOR", "life", "d", "t"})
    expect(calls("Social", "ShareLink"), {{"https://game.example.invalid", "Title", "", ""}}))lua");
}

TEST_F(SocialTest, TheSdkStartsOnceAndEventsAndTheIosLogInCarryTheirValues) {
  Lua(R"(
    expect({Fb.IsInstallFB, calls("com.halvane.tools.HalvaneAndroidNative", "hasPackage")}, {false, {{"com.facebook.katana"}}})
    Fb:InitFacebook()
    expect({Fb.IsFbInit, #calls("Social", "ActivateApp")}, {false, 0}))");
  Step();
  Lua(R"(
    Fb:InitFacebook()
    expect({Fb.IsFbInit, #calls("Social", "Init"), #calls("Social", "ActivateApp")}, {true, 1, 2})
    Fb:FbLogPurchase(4.99, "USD", {sku = "coins_1"})
    Fb:FbLogAppEvent("level_up", 3, {level = 7})
    Fb:FbLogAppEvent("tutorial")
    Fb:SetShareDialogMode(CS.Pavex.ShareDialogMode.WEB)
    expect({calls("Social", "LogPurchase")[1][3], calls("Social", "LogAppEvent"), calls("Social", "SetShareDialogMode")},
           {{sku = "coins_1"}, {{"level_up", 3, {level = 7}}, {"tutorial", 0, {}}}, {{"WEB"}}}))");
  engine::Slot<engine::DeviceFacts>().platform = engine::Platform::IOS;
  Lua(R"(
    Fb:FbLogin(note("limited"), {"email"}, true)
    Fb:FbLogin(nil, {"email"}))");
  Step();
  Lua(R"(
    expect(calls("Social", "LogInWithTrackingPreference"), {{true, {"email"}, "nonce-b"}, {false, {"email"}, "nonce-a"}})
    expect({answers.limited[1], Fb:GetCurrentAuthenticationNonce()}, {0, "nonce-a"}))");
}

}  // namespace
}  // namespace shell
