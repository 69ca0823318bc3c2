#include "shell/services/push_intake.h"

#include <thread>

#include "support/player_test_base.h"

namespace shell {
namespace {

// Scripts have `Push` and `heard`, the payloads of the messages that reached the callback ("-" for none).
class PushIntakeTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Lua(R"(
      Push, Device, heard = CS.Pavex.SDK.PushIntake.Instance, CS.Desktop.Device, {}
      Push:SetOnReceivedFCM(function(message) heard[#heard + 1] = message.Data and message.Data.trans_data or "-" end)
      Push:RegisterFCMListener()
      function stored() return CS.Engine.Preferences.GetString("fcm_notification_data") end)");
  }
};

TEST_F(PushIntakeTest, TheFirstDataMessageIsKeptAndClosesTheWindow) {
  Lua(R"(
    Device.Push("no data part")
    Device.Push({other = "1"})
    Device.Push({trans_data = "too late"}))");
  Step(2);
  Lua(R"(
    expect({heard, stored(), Push.gameStateWhenCheckPush}, {{"-"}, "", 2})
    Push.gameStateWhenCheckPush = 0
    Device.Push({trans_data = '{"gift":7}'})
    Device.Push("closed"))");
  Step(2);
  Lua("expect({heard, stored()}, {{'-', '{\"gift\":7}'}, '{\"gift\":7}'})");
}

TEST_F(PushIntakeTest, TheWindowOpensAtAPauseAndClosesTenSecondsAfterTheResume) {
  Lua("Push.gameStateWhenCheckPush = 2; Push:OnApplicationPause(true); expect(Push.gameStateWhenCheckPush, 1)");
  Lua("Push:OnApplicationPause(false); Device.Push('while open')");
  Step(2, 4.95);
  Lua("expect({heard, Push.gameStateWhenCheckPush}, {{'-'}, 1}); Push:OnApplicationPause(true); "
      "Push:OnApplicationPause(false)");
  Step(1, 0.2);
  Lua("expect(Push.gameStateWhenCheckPush, 2) Device.Push({trans_data = 'ignored'})");
  Step(2);
  Lua("expect({heard, stored()}, {{'-'}, ''})");
}

TEST_F(PushIntakeTest, TheTokenFromTheSdksThreadReachesTheScriptOnTheMainThread) {
  std::vector<std::thread::id> threads;
  PushIntake::Instance().SetOnFCMToken(
      [&threads](const std::string&) { threads.push_back(std::this_thread::get_id()); });
  Lua("expect(Push:FCMToken(), ''); Push:RequestToken()");
  Step(2);
  ASSERT_EQ(threads.size(), 2) << "once registered, and once asked for";
  EXPECT_EQ(threads[0], std::this_thread::get_id());
  EXPECT_EQ(threads[1], std::this_thread::get_id());
  Lua("expect(Push:FCMToken():sub(1, 5), 'push:'); Device.FailNext('PushMessages', 'GetToken'); Push:RequestToken()");
  Step(2);
  Lua("expect(Push:FCMToken(), ''); expect(calls('PushMessages', 'SetAutoInitEnabled'), {{true}})");
}

}  // namespace
}  // namespace shell
