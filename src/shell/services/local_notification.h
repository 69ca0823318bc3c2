// The records of local notifications: a notification as scripts fill it, the manager's entry for one that waits to be
// handed to the device, and the settings of a notification channel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_notifications.h"
#include "reflect/object.h"

namespace shell {

// Made by the notification platform. Its delivery time is the reading of the local clock unless it says UTC.
class LocalNotification final : public reflect::Object, public platform::Notification {
 public:
  bool Scheduled = false;  // Handed to the device.
};

class PendingNotification final : public reflect::Object {
 public:
  explicit PendingNotification(std::shared_ptr<LocalNotification> notification)
      : Notification(std::move(notification)) {}

  bool Reschedule = false;
  std::shared_ptr<LocalNotification> Notification;
};

// How a channel's notifications show: not at all, in the tray, or popping up over the app.
enum class NotificationStyle { None, Default, Popup };

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;  // Passes do-not-disturb.
  NotificationStyle Style = NotificationStyle::Popup;
  LockScreenVisibility Privacy = LockScreenVisibility::Public;
  std::optional<std::vector<int32_t>> VibrationPattern;  // Milliseconds, off and on in turn.
};

}  // namespace shell
