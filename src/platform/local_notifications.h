// The device's local notifications, as the shell uses them: channels, notifications scheduled for a local time, the
// tray, and the notification whose tap opened the app. Main thread only, but for the delivered event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"

namespace platform {

// The package's Java side: its manager, and the extension that knows whether notifications are enabled.
inline constexpr std::string_view kNotificationManagerClass = "com.slotshell.notifications.NotificationManagerImpl";
inline constexpr std::string_view kNotificationExtensionsClass = "com.slotshell.notifications.NotificationExtensions";

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 1 to 4; 4 pops up.
  bool showsBadge = true;
  bool enablesLights = false;
  bool enablesVibration = true;
  bool bypassesDoNotDisturb = false;
  int lockScreenVisibility = 1;                          // -1 secret, 0 private, 1 public.
  std::optional<std::vector<int64_t>> vibrationPattern;  // Milliseconds, off and on in turn.
};

struct Notification {
  std::optional<int32_t> id;
  std::string title;
  std::string body;
  std::string subtitle;
  std::string data;  // Carried by the intent that a tap opens the app with.
  std::string group;
  std::optional<int32_t> badgeNumber;
  bool shouldAutoCancel = false;
  std::optional<base::DateTime> deliveryTime;  // Absent: at once.
  std::string smallIcon;
  std::string largeIcon;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  // Answers the id it is scheduled under: its own, or a positive one that the device gives it.
  virtual int32_t Schedule(const Notification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int32_t id) = 0;
  virtual void CancelAllScheduled() = 0;

  // From the tray.
  virtual void Dismiss(int32_t id) = 0;
  virtual void DismissAll() = 0;

  virtual std::optional<Notification> LastNotificationIntent() = 0;

  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;

  // A scheduled notification has been shown while the app runs. Raised on whatever thread the device chooses.
  base::Event<const Notification&> delivered;
};

}  // namespace platform
