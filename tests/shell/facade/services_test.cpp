/*
 * Drives the push, deferred link, share and screenshot members of the facade from Lua, with
 * CS.Desktop.Device standing for the world outside the game. The tests register their Lua
 * listeners first, trigger the device or the facade, and step frames so that the answers arrive.
 * They then compare the Lua globals that the listeners filled, which is why the listeners write to
 * globals and not to locals of one script.
 */
#include "facade_fixture.h"

namespace shell {
namespace {

using FacadeServicesTest = FacadeTest;

TEST_F(FacadeServicesTest, ThePushTokenAndMessagesReachScriptsThroughTheFacadeAndPausesMoveTheWindow) {
  Lua(R"(
    sdk = CS.SDKManager.Instance
    heard = {}
    sdk:SetOnFCMToken(function(token) heard.token = token end)
    sdk:SetOnReceivedFCM(function(message) heard.message = message.Data end)
    expect({sdk:FCMToken(), CS.SDKManager.gameStateWhenCheckPush}, {"", 0}))");
  ASSERT_TRUE(StepUntil("heard.token ~= nil"));
  Lua(R"(
    expect(sdk:FCMToken(), heard.token)
    CS.Desktop.Device.Push({trans_data = "spring"}))");
  Step(2);
  Lua(R"(
    expect({heard.message, CS.Engine.Preferences.GetString("fcm_notification_data"), CS.SDKManager.gameStateWhenCheckPush},
           {{trans_data = "spring"}, "spring", 2})
    CS.Desktop.Device.Pause(true))");
  Step();
  Lua(R"(
    expect(CS.SDKManager.gameStateWhenCheckPush, 1)
    CS.Desktop.Device.Pause(false))");
  Step(2);
  Lua("expect(CS.SDKManager.gameStateWhenCheckPush, 1)");
  // Two plain frames after the resume still show state 1. The state returns to 2 only across this
  // step, so a message that arrives soon after a resume is still seen in state 1.
  Step(1, 10);
  Lua("expect(CS.SDKManager.gameStateWhenCheckPush, 2)");
}

TEST_F(FacadeServicesTest, ADeferredLinkFromAttributionReachesTheDeepLinkListenerDecoded) {
  Lua(R"(
    sdk = CS.SDKManager.Instance
    sdk.DeeplinkSDK:AddListener(function(url) heard = url end)
    sdk:InitAdjust("app-token", 0, 3))");
  Step();
  Lua("CS.Desktop.Device.Attribute('Meta', '', 'slot://bonus?name=big+win%21')");
  Step();
  // The listener gets the decoded link, where "+" became a space and "%21" became "!", while
  // ObtainDeeplinkData keeps the text as attributed.
  Lua("expect({heard, sdk.DeeplinkSDK:ObtainDeeplinkData()}, {'slot://bonus?name=big win!', "
      "'slot://bonus?name=big+win%21'})");
}

TEST_F(FacadeServicesTest, TheLinkShareAndTheScreenshotObserverAnswerThroughTheFacade) {
  // FailNext applies to the next share alone, so it stands directly before the call that it
  // changes. The cancellation reports 1, as the posted share does; the share without a post id
  // reports 0.
  Lua(R"(
    sdk = CS.SDKManager.Instance
    heard = {}
    sdk:SetShareCallBack(function(result, target) heard[#heard + 1] = {result, target} end)
    -- A post id, none, a cancellation.
    sdk:FBShareUrl("https://example.invalid/invite")
    CS.Desktop.Device.FailNext("Social", "ShareLink", 2)
    sdk:FBShareUrl("https://example.invalid/invite")
    CS.Desktop.Device.FailNext("Social", "ShareLink", 1)
    sdk:FBShareUrl("https://example.invalid/invite")
    expect(calls("Social", "ShareLink")[1], {"https://example.invalid/invite", "", "", ""})
    sdk:StartListenScreenShot("Catcher", "OnShot"); sdk:StopListenScreenShot()
    expect({calls("com.halvane.tools.ScreenshotLifecycleObserver", "startListening")[2],
            #calls("com.halvane.tools.ScreenshotLifecycleObserver", "stopListening")}, {{"Catcher", "OnShot", true}, 1}))");
  Step();
  Lua("expect(heard, {{1, ''}, {0, ''}, {1, ''}})");
}

}  // namespace
}  // namespace shell
