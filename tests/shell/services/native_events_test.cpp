#include <thread>

#include "desktop/device.h"
#include "desktop/java_runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/java_bridge.h"
#include "shell/services/cs_notify_manager.h"
#include "shell/services/native_msg_rx.h"
#include "shell/services/screen_shot_observer.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// A first scene's receiver, and a script that notes each native event it hears.
class NativeEventsTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    engine::SceneObject::Create("NativeMsgRx").AddComponent<NativeMsgRx>();
    Lua(R"(
      Notify = CS.Pavex.Message.CSNotifyManager.Instance
      heard = {}
      Notify:RegisterLuaCallback(function(id, text) heard[#heard + 1] = {id, text} end))");
  }
};

TEST_F(NativeEventsTest, EventsReachTheOneRegisteredFunctionWithTheirText) {
  Lua(R"(
    local NotiId = CS.Pavex.Message.NotiId
    Notify:NotifyLua(NotiId.NetworkStatusChanged, "online")
    Notify:NotifyLua(NotiId.SystemScreenShot, nil)
    Notify:NotifyLua(0, "x")
    Notify:RegisterLuaCallback(nil)
    Notify:NotifyLua(NotiId.AndroidDisplayChanged, "{}")
    expect(heard, {{2001, "online"}, {3001, ""}, {3002, "{}"}})

    local second = {}
    Notify:RegisterLuaCallback(function(id) second[#second + 1] = id; error("script broke") end)
    Notify:NotifyLua(2001, "a"); Notify:NotifyLua(2001, "b")
    expect({#heard, second}, {3, {2001, 2001}})
    Notify:UnregisterLuaCallback(); Notify:NotifyLua(2001, "c")
    expect(#second, 2))");
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("[CSNotifyManager] 通知失败：notiId无效，notiId=0"),
                                        EndsWith("[CSNotifyManager] 注册Lua回调失败：回调函数为空"),
                                        HasSubstr("[CSNotifyManager] 调用Lua回调异常：notiId=2001, error="),
                                        HasSubstr("script broke")));
}

TEST_F(NativeEventsTest, AnEventRaisedOffTheMainThreadIsDropped) {
  std::thread([] { CSNotifyManager::Instance().NotifyLua(NotiId::SystemScreenShot, "/shots/1.png"); }).join();
  Step();
  Lua("expect(heard, {})");
}

TEST_F(NativeEventsTest, TheJavaSidesMessagesBecomeEventsDisplayChangesAndTheReferrer) {
  Lua(R"(
    local Device, Rx = CS.Desktop.Device, CS.Pavex.NativeMsgRx
    displays = {}
    Rx.NativeDisplayChanged:Add(function(json) displays[#displays + 1] = json; Notify:NotifyLua(3002, json) end)
    Device.Send("NativeMsgRx", "OnNativeScreenshotDetect", "/shots/1.png")
    Device.Send("NativeMsgRx", "OnNativeScreenshotDetect", nil)
    Device.Send("NativeMsgRx", "OnNativeDisplayChanged", '{"fold":"open"}')
    Device.Send("NativeMsgRx", "SetInstallReferrer", "")
    Device.Send("NativeMsgRx", "SetInstallReferrer", '{"utm_source":"ads"}'))");
  Step();
  Lua(R"(
    expect(heard, {{3001, "/shots/1.png"}, {3002, '{"fold":"open"}'}})
    expect(CS.SDKManager.ReferrerJson, '{"utm_source":"ads"}')
    expect(CS.Engine.Preferences.GetString("SP_GP_INSTALL_REFERRER"), '{"utm_source":"ads"}'))");
  engine::Slot<engine::World>().LoadScene("Lobby", engine::LoadSceneMode::Single, [] {});
  Step();
  EXPECT_NE(engine::SceneObject::Find("NativeMsgRx"), nullptr) << "kept across scene loads";
}

TEST_F(NativeEventsTest, AScreenshotReachesScriptsWhileTheObserverListens) {
  Lua(R"(
    local Observer, Device = CS.Halvane.Ostrel.ScreenShotObserver.ScreenShotObserver.Instance, CS.Desktop.Device
    assert(Observer == CS.Halvane.Ostrel.ScreenShotObserver.ScreenShotObserver.Instance)
    Observer:StartListenScreenShot("", "OnNativeScreenshotDetect", true)
    Observer:StartListenScreenShot("NativeMsgRx", nil, true)
    expect(#calls("com.halvane.tools.ScreenshotLifecycleObserver", "startListening"), 0)
    Observer:StartListenScreenShot("NativeMsgRx", "OnNativeScreenshotDetect", true)
    Device.Screenshot("/shots/2.png")
    Observer:StopListenScreenShot()
    Device.Screenshot("/shots/3.png")
    Device.FailNext("com.halvane.tools.ScreenshotLifecycleObserver", "stopListening", 7)
    Observer:StopListenScreenShot())");
  Step(2);
  Lua("expect(heard, {{3001, '/shots/2.png'}})");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("[ScreenShotObserver] StartListenScreenShot failed - IsNullOrEmpty: gameObjectName = , "
                          "methodName = OnNativeScreenshotDetect",
                          "[ScreenShotObserver] StartListenScreenShot failed - IsNullOrEmpty: gameObjectName = "
                          "NativeMsgRx, methodName = ",
                          HasSubstr("[ScreenShotObserver] StopListenScreenShot Android exception: java.lang")));
}

TEST_F(NativeEventsTest, TheMediaPermissionDependsOnTheAndroidVersion) {
  ScreenShotObserver& observer = ScreenShotObserver::Instance();
  const auto setApiLevel = [](int32_t level) {
    desktop::Java().Define("android.os.Build$VERSION")->SetField("SDK_INT", level);
  };
  setApiLevel(22);
  EXPECT_TRUE(observer.HasLegacyMediaPermissionGranted());
  observer.RequestLegacyMediaPermission();
  setApiLevel(33);
  EXPECT_FALSE(observer.HasLegacyMediaPermissionGranted());
  observer.RequestLegacyMediaPermission();
  Step();
  EXPECT_TRUE(observer.HasLegacyMediaPermissionGranted());
  setApiLevel(30);
  EXPECT_FALSE(observer.HasLegacyMediaPermissionGranted());
  desktop::Java().Undefine("android.os.Build$VERSION");
  EXPECT_TRUE(observer.HasLegacyMediaPermissionGranted()) << "an unreadable level asks for nothing";
  Lua(R"(
    expect(calls("Permissions", "Request"), {{"android.permission.READ_MEDIA_IMAGES"}})
    expect(calls("Permissions", "IsGranted"), {{"android.permission.READ_MEDIA_IMAGES"},
      {"android.permission.READ_MEDIA_IMAGES"}, {"android.permission.READ_EXTERNAL_STORAGE"}}))");
  EXPECT_THAT(Logged(engine::LogType::Warning), ElementsAre(HasSubstr("SDK_INT: java.lang.ClassNotFoundException")));
}

TEST_F(NativeEventsTest, TheSelfCheckRunsNineChecksHalfASecondApart) {
  Lua(R"(
    local Tests = CS.Halvane.Ostrel.ScreenShotObserver.Tests
    check = CS.Engine.SceneObject("checks"):AddComponent(typeof(Tests.ScreenShotObserverTest))
    check.testGameObjectName = "receiver")");
  Step();
  Lua(R"(
    check:ManualStartListening()
    CS.Desktop.Device.Screenshot("/shots/4.png"))");
  Step();
  Lua(R"(
    expect({check._screenshotCount, check._isListening}, {1, true})
    check:SimulateScreenshotCallback()
    expect(check._screenshotCount, 2)
    check:ResetCounter()
    check:RunAllTests())");
  const auto results = [this] {
    std::vector<std::string> found;
    for (const std::string& line : Logged()) {
      if (line.find("PASS: ") != std::string::npos || line.find("FAIL: ") != std::string::npos) found.push_back(line);
    }
    return found;
  };
  Step(static_cast<int>(3.9 / kFrameTime));
  EXPECT_EQ(results().size(), 8) << "eight waits of half a second";
  Step(static_cast<int>(0.6 / kFrameTime));
  EXPECT_THAT(
      results(),
      ElementsAre(
          "✅ PASS: Singleton pattern works correctly", "✅ PASS: Start listening with default parameters",
          "✅ PASS: Start listening with custom params (GO: receiver, Method: "
          "OnScreenshotDetected)",
          "✅ PASS: Null parameters handled (error logged)", "✅ PASS: Empty string parameters handled (error logged)",
          "✅ PASS: Stop listening executed successfully", "✅ PASS: Multiple start listening handled safely",
          "✅ PASS: Multiple stop listening handled safely", "✅ PASS: Start-Stop-Start cycle executed successfully"));
  EXPECT_THAT(Logged().back(), "==========================================");
  EXPECT_EQ(Eval<bool>("check._isListening"), false);
  TakeErrors();
}

}  // namespace
}  // namespace shell
