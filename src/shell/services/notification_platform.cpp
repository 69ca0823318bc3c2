#include "shell/services/notification_platform.h"

#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace shell {
namespace {

platform::LocalNotifications& Device() { return platform::Service<platform::LocalNotifications>(); }

std::shared_ptr<LocalNotification> FromDevice(const platform::Notification& notification) {
  auto made = std::make_shared<LocalNotification>();
  static_cast<platform::Notification&>(*made) = notification;
  made->Scheduled = true;
  return made;
}

}  // namespace

std::shared_ptr<NotificationPlatform> NotificationPlatform::Create() {
  auto made = std::make_shared<NotificationPlatform>();
  made->_delivered = Device().delivered.Add([weak = std::weak_ptr(made)](const platform::Notification& notification) {
    const auto raise = [weak, notification] {
      if (const auto alive = weak.lock()) alive->NotificationReceived.Raise(FromDevice(notification));
    };
    engine::MainThread::Run(raise);
  });
  return made;
}

void NotificationPlatform::Dispose() {
  if (!_delivered) return;
  if (auto* device = engine::FindSlot<platform::Provided<platform::LocalNotifications>>();
      device && device->implementation) {
    device->implementation->delivered.Remove(_delivered);
  }
  _delivered = nullptr;
}

void NotificationPlatform::CreateNotificationChannel(const NotificationChannel& channel) {
  constexpr int kImportanceOfStyle[] = {2, 3, 4};
  platform::NotificationChannel registered{.id = channel.Id,
                                           .name = channel.Name,
                                           .description = channel.Description,
                                           .importance = kImportanceOfStyle[static_cast<int>(channel.Style)],
                                           .showsBadge = channel.ShowsBadge,
                                           .enablesLights = channel.ShowLights,
                                           .enablesVibration = channel.Vibrates,
                                           .bypassesDoNotDisturb = channel.HighPriority,
                                           .lockScreenVisibility = static_cast<int>(channel.Privacy)};
  if (channel.VibrationPattern) {
    registered.vibrationPattern.emplace(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
  }
  Device().RegisterChannel(registered);
}

void NotificationPlatform::ScheduleNotification(LocalNotification& notification) {
  notification.id = Device().Schedule(notification, DefaultChannelId);
  notification.Scheduled = true;
}

void NotificationPlatform::CancelNotification(int32_t notificationId) { Device().Cancel(notificationId); }

void NotificationPlatform::CancelAllScheduledNotifications() { Device().CancelAllScheduled(); }

void NotificationPlatform::DismissNotification(int32_t notificationId) { Device().Dismiss(notificationId); }

void NotificationPlatform::DismissAllDisplayedNotifications() { Device().DismissAll(); }

std::shared_ptr<LocalNotification> NotificationPlatform::GetLastNotification() {
  const std::optional<platform::Notification> last = Device().LastNotificationIntent();
  return last ? FromDevice(*last) : nullptr;
}

void NotificationPlatform::OnForeground() { Device().OnForeground(); }

void NotificationPlatform::OnBackground() { Device().OnBackground(); }

}  // namespace shell
