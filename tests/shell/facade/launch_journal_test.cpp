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
    expect({table.unpack(names, first, first + 4)}, {
      "AppleSignIn.IsCurrentPlatformSupported",
      "Analytics.CheckDependencies",
      "HelpDesk.Install",
      "Attribution.GetGoogleAdId",
      "com.slotshell.player.Player.currentActivity",
    })
    expect(CS.SDKManager.firebaseInitialized, false))");
  Step();
  EXPECT_TRUE(SDKManager::statics().firebaseInitialized) << "the analytics check answered in the next frame";
}

}  // namespace
}  // namespace shell
