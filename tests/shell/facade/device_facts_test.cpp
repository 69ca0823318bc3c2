#include "engine/system/device.h"
#include "facade_fixture.h"
#include "shell/core/halvane_utils.h"

namespace shell {
namespace {

using DeviceFactsTest = FacadeTest;

TEST_F(DeviceFactsTest, EachFactGivesItsNeutralAnswerWhenTheJavaSideFailsAndTheRealOneAfter) {
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    local native = "com.halvane.tools.HalvaneAndroidNative"
    local cases = {
      {native, "GetTotalSpace", function() return sdk:GetTotalDiskSpace() end, 0},
      {native, "GetLeftSpace", function() return sdk:GetFreeDiskSpace() end, 0},
      {"com.halvane.tools.MemoryInfoPlugin", "getUsedMemory", function() return sdk:GetUsedMemory() end, 0},
      {native, "getIMEI", function() return sdk:GetIMEI() end, ""},
      {native, "hasPackage", function() return sdk:HasPackage("com.facebook.katana") end, false},
      {native, "getInternalBuildNumber", function() return sdk:GetInternalBuildNumber() end, ""},
      {"android.app.Activity", "player", function() return sdk:GetKeyBoardHeight() end, 0},
      {native, "debugString", function() return sdk:DebugString("x") end, nil},
      {native, "debugInt", function() return sdk:DebugInt(3) end, nil},
      {native, "debugBoolean", function() return sdk:DebugBoolean(true) end, nil},
    }
    for _, case in ipairs(cases) do
      CS.Desktop.Device.FailNext(case[1], case[2])
      expect(case[3](), case[4])
      expect(#calls(case[1], case[2]), 1)
    end
    expect({sdk:GetTotalDiskSpace() > 0, sdk:GetFreeDiskSpace() > 0, sdk:GetUsedMemory() > 0,
            sdk:GetInternalBuildNumber(), sdk:GetAgeSignalData()}, {true, true, true, "17811", "{}"}))");
  EXPECT_EQ(TakeErrors().size(), 10u) << "one line for each failure";
}

TEST_F(DeviceFactsTest, TheSoftKeyboardsHeightCountsItsInputLine) {
  Lua("sdk = CS.SDKManager.Instance; expect(sdk:GetKeyBoardHeight(), 0); CS.Desktop.Device.SoftKeyboard(600)");
  Step();
  Lua(R"(
    expect(sdk:GetKeyBoardHeight(), 696)
    CS.Desktop.Device.FailNext("android.view.Window", "getDecorView")
    expect(sdk:GetKeyBoardHeight(), 0)
    CS.Desktop.Device.SoftKeyboard(0))");
  Step();
  Lua("expect(sdk:GetKeyBoardHeight(), 0)");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("GetKeyBoardHeight: ")));
}

TEST_F(DeviceFactsTest, TheStoreChannelAndTheDevicesDialsReachScripts) {
  Lua(R"(
    sdk = CS.SDKManager.Instance
    expect({sdk:GetStoreChannelId(), sdk:GetStoreChannelName(), sdk:IsAmazon()}, {4, "APTOIDE", false}))");
  engine::Slot<Build>().channel = StoreChannel::AMAZON;
  engine::Slot<engine::DeviceFacts>().supportsAstc6x6 = false;
  Lua(R"(
    expect({sdk:GetStoreChannelId(), sdk:GetStoreChannelName(), sdk:IsAmazon()}, {3, "AMAZON", true})
    local formats = CS.Engine.TextureFormat
    expect({sdk:SupportAstc(formats.ASTC_6x6), sdk:SupportAstc(formats.RGBA32)}, {false, true})
    sdk:SetGpuTimeSlice(4)
    expect(CS.Engine.Application.asyncUploadTimeSlice, 4)
    sdk:ClearActiveParticles()
    sdk:FetchAgeSignalData(true, 2)
    sdk:HalvaneOpenUrl(nil); sdk:HalvaneOpenUrl("")
    sdk:HalvaneOpenUrl("https://example.invalid/help?a=1")
    sdk:CopyToClipboard("invite 42")
    expect({calls("System", "OpenUrl"), calls("System", "CopyToClipboard"), #calls("UiParticles", "ClearActiveParticles")},
           {{{"https://example.invalid/help?a=1"}}, {{"invite 42"}}, 1})
    sdk:QuitApp())");
  EXPECT_TRUE(player().quitRequested());
}

}  // namespace
}  // namespace shell
