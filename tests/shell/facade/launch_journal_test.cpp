#include "shell/facade/sdk_manager.h"
#include "shell/launch/served_game_fixture.h"

namespace shell {
namespace {

using LaunchJournalTest = ServedGameTest;

TEST_F(LaunchJournalTest, TheLaunchStartsTheFacadesSdksInTheirOrderInOneFrame) {
  Pack();
  Launch();
  ASSERT_TRUE(StepUntil([] { return SDKManager::Existing() != nullptr; }, kFrameTime));
  Lua(R"(
    local names = {}
    for _, call in ipairs(CS.Desktop.Device.Calls()) do names[#names + 1] = call.target .. "." .. call.method end
    local first
    for index, name in ipairs(names) do
      if name == "AppleSignIn.IsCurrentPlatformSupported" then first = index; break end
    end
    local steps = {}
    for index = first, #names do
      if not names[index]:find("^com%.slotshell%.") and not names[index]:find("^android%.") then
        steps[#steps + 1] = names[index]
      end
    end
    expect(steps, {
      "AppleSignIn.IsCurrentPlatformSupported",
      "com.halvane.tools.HalvaneAndroidNative.hasPackage",
      "Social.Init",
      "LocalNotifications.RegisterChannel",
      "LocalNotifications.RegisterChannel",
      "LocalNotifications.RegisterChannel",
      "LocalNotifications.OnForeground",
      "PushMessages.SetAutoInitEnabled",
      "Analytics.CheckDependencies",
      "HelpDesk.Install",
      "Attribution.GetGoogleAdId",
      "com.halvane.tools.ScreenshotLifecycleObserver.startListening",
    })
    expect(CS.SDKManager.firebaseInitialized, false))");
  Step();
  EXPECT_TRUE(SDKManager::statics().firebaseInitialized) << "the analytics check answered in the next frame";
}

}  // namespace
}  // namespace shell
