// What scripts schedule local notifications with: reminders some days ahead at a set time, notifications after some
// seconds, at a Unix time or at a calendar time, and at once. Quiet hours hold back any notification due from 22:00 to
// 07:59 until 08:00. It sets up the three notification channels when it is made. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "shell/core/singleton.h"
#include "shell/services/local_notification.h"

namespace shell {

class NotificationHelper final : public Singleton<NotificationHelper> {
 public:
  static constexpr const char* ChannelId = "local_channel";
  static constexpr const char* ReminderChannelId = "reminder_channel";
  static constexpr const char* NewsChannelId = "remote_channel";

  void Init() override { InitChannel(); }
  void Dispose() override;

  void InitChannel();
  bool AreNotificationsEnabled();
  void JumpToSettings();

  // Answers the notification's id, 0 when it has none or none was made, and -1 while notifications are disabled. A
  // time that the calendar does not have is an error, and nothing is scheduled.
  int32_t SendNotification(const std::string& title, const std::string& body, const base::DateTime& deliveryTime,
                           std::optional<int32_t> badgeNumber, bool reschedule,
                           const std::optional<std::string>& channelId, const std::string& smallIcon,
                           const std::string& largeIcon, int32_t notificationId);
  // `endTime` in seconds since 1970 (UTC).
  int32_t SendNotificationTime(const std::string& title, const std::string& body, double endTime,
                               const std::optional<std::string>& channelId, int32_t notiId);
  int32_t RemoteNotification(const std::string& title, const std::string& body, int32_t notiId);
  int32_t SendNotificationBySeconds(const std::string& title, const std::string& body, int32_t seconds, int32_t notiId);
  int32_t SendNotificationAtTimedetail(const std::string& title, const std::string& body, int32_t year, int32_t month,
                                       int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t notiId);
  int32_t SendReminderNotificationByDays(const std::string& title, const std::string& body, int32_t dayInterval,
                                         int32_t hour, int32_t minute, int32_t notiId);

  void CancelNotification(int32_t notificationId);
  void ClearNotifications();
  void HideNotification(int32_t notificationId);
  void HideNotifications();
  std::shared_ptr<LocalNotification> GetLastNotification();
  bool IsNotRegisteredNotification() { return false; }
  void IOSRegisteredNotification();

  void OnApplicationPause(bool pauseStatus);
  void SetOnReceiveNotification(base::Callback<void(int32_t notificationId)> callback);
  std::optional<std::string> GetAppOpenIntentData();

  // "GMT" and the local offset, as in "GMT+08:00".
  std::string GetTimeZone();

  static base::DateTime ConvertFromUnixTimestamp(double timestamp);
  // Whole seconds, rounded down.
  static double ConvertToUnixTimestamp(const base::DateTime& date);

  // The time that a notification for `deliveryTime` is shown at.
  static base::DateTime AfterQuietHours(const base::DateTime& deliveryTime);
};

}  // namespace shell
