// The notification platform of the device: it makes notifications, hands them to the device under the default
// channel and reports the ones delivered, on the main thread whatever thread the device tells it on. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "shell/services/local_notification.h"

namespace shell {

class NotificationPlatform final : public reflect::Object {
 public:
  using ReceivedEvent = base::Event<const std::shared_ptr<LocalNotification>&>;

  // Reports the device's deliveries from now on.
  static std::shared_ptr<NotificationPlatform> Create();
  ~NotificationPlatform() override { Dispose(); }

  // Registers the channel with the device.
  void CreateNotificationChannel(const NotificationChannel& channel);

  std::shared_ptr<LocalNotification> CreateNotification() const { return std::make_shared<LocalNotification>(); }

  // On the default channel, under its own id or one that the device gives it, which it then carries.
  void ScheduleNotification(LocalNotification& notification);
  void CancelNotification(int32_t notificationId);
  void CancelAllScheduledNotifications();
  void DismissNotification(int32_t notificationId);
  void DismissAllDisplayedNotifications();
  std::shared_ptr<LocalNotification> GetLastNotification();

  void OnForeground();
  void OnBackground();

  // Stops reporting deliveries.
  void Dispose();

  std::string DefaultChannelId;
  ReceivedEvent NotificationReceived;

 private:
  base::Event<const platform::Notification&>::Listener _delivered;
};

}  // namespace shell
