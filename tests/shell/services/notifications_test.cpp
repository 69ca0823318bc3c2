#include <cstdlib>
#include <ctime>

#include "desktop/device.h"
#include "desktop/java_runtime.h"
#include "platform/local_notifications.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A player in Berlin's time zone, on a clock that reads `kStart` there. Scripts have `Helper`, `Mgr` and
// `scheduled()`, the notifications handed to the device as {id, badge, time, group}.
class NotificationsTest : public support::PlayerTest {
 protected:
  static constexpr base::DateTime kStart{.year = 2027, .month = 1, .day = 15, .hour = 15};

  NotificationsTest() {
    if (const char* zone = std::getenv("TZ")) _zone = zone;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }

  ~NotificationsTest() override {
    Quit();
    if (_zone) {
      setenv("TZ", _zone->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  void SetUp() override {
    PlayerTest::SetUp();
    SetLocalTime(kStart);
  }

  void SetLocalTime(const base::DateTime& local) { clock->SetWallTime(local.ToWallTime()); }

  void Start() {
    Lua(R"(
      Helper, Mgr = CS.NotificationHelper.Instance, CS.NotificationMgr.Instance
      function scheduled()
        local found = {}
        for _, call in ipairs(calls("LocalNotifications", "Schedule")) do
          local n = call[1]
          found[#found + 1] = {n.id or "none", n.badgeNumber or "none", n.deliveryTime or "none", n.group}
        end
        return found
      end
      function due(index)
        local t = Mgr.PendingNotifications[index].Notification.DeliveryTime
        return {t.year, t.month, t.day, t.hour, t.minute, t.second}
      end)");
  }

  // Runs one frame that ends at this moment.
  void StepTo(const base::DateTime& utc) {
    Step(1, std::chrono::duration<double>(utc.ToWallTime() - clock->WallTime()).count());
  }

 private:
  std::optional<std::string> _zone;
};

TEST_F(NotificationsTest, QuietHoursHoldNotificationsBackUntilEightInTheMorning) {
  Start();
  Lua(R"(
    for _, case in ipairs({
      {{2027, 1, 20, 22, 30, 15}, {2027, 1, 21, 8, 0, 15}},
      {{2027, 1, 20, 6, 15, 0}, {2027, 1, 20, 8, 0, 0}},
      {{2027, 1, 20, 0, 0, 0}, {2027, 1, 20, 8, 0, 0}},
      {{2027, 1, 20, 21, 59, 0}, {2027, 1, 20, 21, 59, 0}},
      {{2027, 1, 20, 8, 0, 0}, {2027, 1, 20, 8, 0, 0}},
      {{2027, 12, 31, 23, 59, 59}, {2028, 1, 1, 8, 0, 59}}}) do
      local at = case[1]
      Helper:SendNotificationAtTimedetail("t", "b", at[1], at[2], at[3], at[4], at[5], at[6], 7)
      expect(due(#Mgr.PendingNotifications), case[2])
    end)");
}

TEST_F(NotificationsTest, AnImpossibleTimeIsAnErrorAndSchedulesNothing) {
  Start();
  Lua(R"(
    fails(function() Helper:SendNotificationAtTimedetail("t", "b", 2027, 2, 29, 10, 0, 0, 1) end,
          "there is no such time as 2027-02-29 10:00:00")
    fails(function() Helper:SendNotificationAtTimedetail("t", "b", 2027, 4, 31, 10, 0, 0, 1) end, "no such time")
    fails(function() Helper:SendNotificationAtTimedetail("t", "b", 2027, 13, 1, 10, 0, 0, 1) end, "no such time")
    fails(function() Helper:SendNotificationAtTimedetail("t", "b", 2027, 5, 1, 24, 0, 0, 1) end, "no such time")
    fails(function() Helper:SendReminderNotificationByDays("t", "b", 1, 9, 60, 1) end, "no such time")
    fails(function() Helper:SendNotification("t", "b", {year = 2027, month = 0, day = 1}) end, "no such time")
    expect(#Mgr.PendingNotifications, 0)
    expect(Helper:SendNotificationAtTimedetail("t", "b", 2028, 2, 29, 10, 0, 0, 1), 1)
    Helper:OnApplicationPause(true)
    expect(scheduled(), {{1, 1, "2028-02-29 10:00:00", "local_channel"}}))");
}

TEST_F(NotificationsTest, IdsFromTheTimeArePositiveAndDistinct) {
  Start();
  Lua(R"(
    local ids = {}
    for index = 1, 5 do ids[index] = Helper:SendNotificationBySeconds("t", "b", 3600, index % 2 == 0 and -index or 0) end
    local seen = {}
    for index, id in ipairs(ids) do
      assert(id > 0 and not seen[id], "id " .. id)
      seen[id] = true
      local n = Mgr.PendingNotifications[index].Notification
      expect({n.Id, n.Group, n.Data}, {id, "reminder_channel", tostring(index % 2 == 0 and -index or 0)})
    end
    expect(Helper:RemoteNotification("news", "b", 42), 42)
    expect(#calls("LocalNotifications", "Schedule"), 0))");
}

// Berlin moves its clocks from 02:00 to 03:00 on 28 March 2027.
TEST_F(NotificationsTest, AtAPauseTheQueueIsBadgedInTimeOrderAndHandedOverAcrossASummerTimeChange) {
  SetLocalTime({.year = 2027, .month = 3, .day = 27, .hour = 15});
  Start();
  Lua(R"(
    expect(Helper:GetTimeZone(), "GMT+01:00")
    local hour = 3600
    a = Helper:SendNotificationBySeconds("a", "", hour, 0)
    b = Helper:SendNotificationBySeconds("b", "", 3 * hour, 0)
    c = Helper:SendNotificationBySeconds("c", "", 2 * hour, 0)
    d = Helper:SendReminderNotificationByDays("d", "", 1, 9, 30, 0)
    Helper:SendNotificationBySeconds("soon", "", 1, 0)
    f = Helper:SendNotificationBySeconds("f", "", 14 * hour, 0)
    heard, delivered = {}, {}
    Helper:SetOnReceiveNotification(function(id) heard[#heard + 1] = id end)
    Mgr.LocalNotificationDelivered:Add(function(entry) delivered[#delivered + 1] = entry.Notification.Title end)

    Helper:OnApplicationPause(true)
    expect(scheduled(), {
      {d, 5, "2027-03-28 09:30:00", "reminder_channel"}, {f, 4, "2027-03-28 08:00:00", "reminder_channel"},
      {b, 3, "2027-03-27 18:00:00", "reminder_channel"}, {c, 2, "2027-03-27 17:00:00", "reminder_channel"},
      {a, 1, "2027-03-27 16:00:00", "reminder_channel"}})
    expect(#calls("LocalNotifications", "OnBackground"), 1)
    for _, entry in ipairs(Mgr.PendingNotifications) do
      assert(entry.Notification.Scheduled and entry.Notification.BadgeNumber == nil)
    end)");
  Lua("CS.Desktop.Device.Pause(true)");
  Step();
  StepTo({.year = 2027, .month = 3, .day = 27, .hour = 15, .minute = 30, .utc = true});
  Lua("expect(heard, {}); CS.Desktop.Device.Pause(false)");
  Step();
  StepTo({.year = 2027, .month = 3, .day = 28, .hour = 5, .minute = 59, .second = 59, .utc = true});
  Lua("expect({heard, delivered}, {{c, b}, {'c', 'b'}}); expect(Helper:GetTimeZone(), 'GMT+02:00')");
  StepTo({.year = 2027, .month = 3, .day = 28, .hour = 6, .utc = true});
  StepTo({.year = 2027, .month = 3, .day = 28, .hour = 7, .minute = 30, .utc = true});
  Lua(R"(
    expect({heard, delivered}, {{c, b, f, d}, {"c", "b", "f", "d"}})
    expect(CS.Desktop.Device.TapNotification(a), true)
    expect(Helper:GetAppOpenIntentData(), "0")
    CS.Desktop.Device.Focus(false); CS.Desktop.Device.Focus(true))");
  Step();
  Lua("expect(#Mgr.PendingNotifications, 0)");
}

TEST_F(NotificationsTest, QueuedNotificationsExpireInTheForegroundAndGoWhenFocusReturns) {
  Start();
  Lua(R"(
    expired = {}
    Mgr.LocalNotificationExpired:Add(function(entry) expired[#expired + 1] = entry.Notification.Title end)
    Helper:SendReminderNotificationByDays("past", "", 0, 10, 0, 3)
    Helper:SendReminderNotificationByDays("tomorrow", "", 1, 10, 0, 4))");
  Step();
  Lua("expect({expired, #Mgr.PendingNotifications}, {{'past'}, 1}); CS.Desktop.Device.Focus(false)");
  Step();
  Lua("CS.Desktop.Device.Focus(true)");
  Step();
  Lua(R"(
    expect(#Mgr.PendingNotifications, 0)
    Mgr.Mode = CS.NotificationMgr.OperatingMode.NoQueue
    local id = Helper:SendNotificationBySeconds("at once", "", 60, 0)
    expect(scheduled(), {{"none", "none", "2027-01-15 15:01:00", "reminder_channel"}})
    assert(id > 0 and Mgr.PendingNotifications[1].Notification.Scheduled))");
}

TEST_F(NotificationsTest, CancelAndDismissReachTheDeviceAndTheQueue) {
  Lua(R"(
    fails(function() CS.NotificationMgr.Instance:CreateNotification() end, "Must call Initialize() first.")
    CS.NotificationMgr.Instance:CancelAllNotifications())");
  Start();
  Lua(R"(
    Helper:SendNotificationBySeconds("a", "", 60, 5)
    Helper:SendNotificationBySeconds("b", "", 60, 6)
    Helper:CancelNotification(99); Helper:CancelNotification(5)
    expect({#Mgr.PendingNotifications, Mgr.PendingNotifications[1].Notification.Id}, {1, 6})
    Helper:HideNotification(6); Helper:HideNotifications()
    Helper:ClearNotifications()
    expect(#Mgr.PendingNotifications, 0)
    expect({calls("LocalNotifications", "Cancel"), #calls("LocalNotifications", "CancelAllScheduled"),
            calls("LocalNotifications", "Dismiss"), #calls("LocalNotifications", "DismissAll")}, {{{99}, {5}}, 1, {{6}}, 1})
    expect({Helper:GetLastNotification(), Helper:GetAppOpenIntentData()}, {nil, nil})
    local from = CS.NotificationHelper.ConvertFromUnixTimestamp(1700000000.75)
    expect({from.year, from.month, from.day, from.hour, from.minute, from.second, from.utc}, {2023, 11, 14, 22, 13, 20, true})
    expect(CS.NotificationHelper.ConvertToUnixTimestamp(from), 1700000000)
    expect(CS.NotificationHelper.ConvertToUnixTimestamp({year = 2023, month = 11, day = 14, hour = 23, minute = 13, second = 20}), 1700000000))");
}

TEST_F(NotificationsTest, DisabledNotificationsScheduleNothing) {
  desktop::Java()
      .Define(platform::kNotificationExtensionsClass)
      ->Method("areNotificationsEnabled", [](const desktop::JavaCall&) { return platform::JavaValue(false); });
  Start();
  Lua(R"(
    expect(Helper:AreNotificationsEnabled(), false)
    expect({Helper:SendNotificationBySeconds("a", "", 60, 5), Helper:RemoteNotification("b", "", 6)}, {-1, -1})
    Helper:CancelNotification(5); Helper:ClearNotifications()
    expect({#Mgr.PendingNotifications, #calls("LocalNotifications", "Cancel")}, {0, 0})
    Helper:JumpToSettings(); Helper:IOSRegisteredNotification()
    expect({#calls("com.slotshell.notifications.NotificationExtensions", "jumpToSettings"),
            #calls("com.slotshell.notifications.NotificationExtensions", "RequestNotificationPermission")}, {1, 1}))");
  EXPECT_THAT(Logged(), testing::Contains("Init True"));
}

TEST_F(NotificationsTest, AFailingJavaSideLeavesNotificationsEnabled) {
  Lua(R"(CS.Desktop.Device.FailNext("com.slotshell.notifications.NotificationManagerImpl", "getNotificationManagerImpl", 3))");
  Start();
  Lua(R"(
    expect(Helper:AreNotificationsEnabled(), true)
    expect(Helper:SendNotificationBySeconds("a", "", 60, 5), 5)
    Helper:JumpToSettings()
    expect(#calls("com.slotshell.notifications.NotificationExtensions", "jumpToSettings"), 0)
    local channels = calls("LocalNotifications", "RegisterChannel")
    expect({#channels, channels[2][1].id, channels[3][1].id}, {3, "remote_channel", "reminder_channel"})
    expect(channels[1][1], {id = "local_channel", name = "Default Game Channel", description = "Generic notifications",
      importance = 4, showsBadge = true, enablesLights = false, enablesVibration = true, bypassesDoNotDisturb = false,
      lockScreenVisibility = 1})
    Mgr.Mode = CS.NotificationMgr.OperatingMode.NoQueue
    Helper:SendNotificationBySeconds("b", "", 60, 6)
    local handed = calls("LocalNotifications", "Schedule")[1]
    expect({handed[1].group, handed[2]}, {"reminder_channel", "local_channel"}))");
  EXPECT_THAT(Logged(), testing::Contains("Init False"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to reach the notification extensions: java.lang")));
}

}  // namespace
}  // namespace shell
