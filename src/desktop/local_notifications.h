// The desktop's local notifications: it keeps the channels and the scheduled notifications, shows each in its tray
// when the clock reaches its local delivery time and, while the app is not paused, raises `delivered` from another
// thread, as the phone does. The Java side of the package says whether notifications are enabled.
#pragma once

#include <map>

#include "platform/local_notifications.h"

namespace desktop {

class DesktopLocalNotifications final : public platform::LocalNotifications {
 public:
  static constexpr std::string_view kName = "LocalNotifications";

  void RegisterChannel(const platform::NotificationChannel& channel) override;
  int32_t Schedule(const platform::Notification& notification, const std::string& channelId) override;
  void Cancel(int32_t id) override;
  void CancelAllScheduled() override;
  void Dismiss(int32_t id) override;
  void DismissAll() override;
  std::optional<platform::Notification> LastNotificationIntent() override;
  void OnForeground() override;
  void OnBackground() override;

  // Once a frame: shows what is due.
  void Deliver();

  // The player taps a notification in the tray: it becomes the one that opened the app. False when it is not there.
  bool Tap(int32_t id);

 private:
  struct Scheduled {
    platform::Notification notification;
    std::string channelId;
    base::WallTime due;
  };

  std::map<std::string, platform::NotificationChannel> _channels;
  std::map<int32_t, Scheduled> _scheduled;
  std::map<int32_t, platform::Notification> _tray;
  std::optional<platform::Notification> _lastIntent;
  int32_t _nextId = 1;
};

// Provides it, with its Java classes, and shows due notifications once a frame.
void InstallLocalNotifications();

}  // namespace desktop
