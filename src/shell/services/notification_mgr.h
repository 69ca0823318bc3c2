// Keeps the local notifications that scripts schedule. While the app runs it holds the timed ones back, and drops
// those whose time passes; when the app pauses it numbers their badges and hands them to the device; when the app
// regains focus it forgets them, while the device keeps what it was given. Delivered notifications reach the script's
// callback. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/core/singleton.h"
#include "shell/services/notification_platform.h"

namespace shell {

class NotificationMgr final : public MonoSingleton<NotificationMgr> {
 public:
  enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = Queue | ClearOnForegrounding,
    QueueClearAndReschedule = Queue | ClearOnForegrounding | RescheduleAfterClearing,
  };

  using NotificationEvent = base::Event<const std::shared_ptr<PendingNotification>&>;

  // Notifications due sooner than this when the app pauses are dropped.
  static constexpr double MinimumNotificationTime = 2;

  // Once; later calls change nothing.
  void Initialize(const std::vector<NotificationChannel>& channels);

  // These three throw before `Initialize`.
  std::shared_ptr<LocalNotification> CreateNotification();
  // Throws for a delivery time that the calendar does not have.
  std::shared_ptr<PendingNotification> ScheduleNotification(const std::shared_ptr<LocalNotification>& notification);
  std::shared_ptr<LocalNotification> GetLastNotification();

  // The id is cancelled on the device even when no entry has it.
  void CancelNotification(int32_t notificationId);
  void CancelAllNotifications();
  void DismissNotification(int32_t notificationId);
  void DismissAllNotifications();

  void HandlerApplicationPause(bool pauseStatus);

  OperatingMode mode = OperatingMode::QueueAndClear;
  bool autoBadging = true;
  NotificationEvent LocalNotificationDelivered;
  NotificationEvent LocalNotificationExpired;
  base::Callback<void(int32_t notificationId)> ReceiveNotificationCallback;

  std::vector<std::shared_ptr<PendingNotification>> PendingNotifications;

  const std::shared_ptr<NotificationPlatform>& Platform() const { return _platform; }
  bool Initialized() const { return _initialized; }

 private:
  bool Queues() const;
  void RequireInitialized() const;
  void OnForegroundChange(bool focused);
  void OnNotificationReceived(const std::shared_ptr<LocalNotification>& notification);
  // A positive id for a queued notification, from the time, that no queued entry has yet.
  int32_t IdFromTime() const;

  void Update() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  std::shared_ptr<NotificationPlatform> _platform;
  NotificationPlatform::ReceivedEvent::Listener _received;
  bool _initialized = false;
  bool inForeground = true;
};

}  // namespace shell
