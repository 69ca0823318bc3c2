#include "shell/services/notification_mgr.h"

#include <algorithm>

#include "base/digest.h"
#include "base/error.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace shell {
namespace {

using Pending = std::shared_ptr<PendingNotification>;

const std::optional<base::DateTime>& DeliveryTime(const Pending& entry) { return entry->Notification->deliveryTime; }

bool DueBefore(const Pending& entry, base::WallTime moment) {
  return DeliveryTime(entry) && DeliveryTime(entry)->ToWallTime() < moment;
}

// Removes, from the last entry to the first, those that `drop` picks, and answers them in that order.
template <class Drop>
std::vector<Pending> RemoveFromTheEnd(std::vector<Pending>& entries, Drop drop) {
  std::vector<Pending> removed;
  for (size_t index = entries.size(); index-- > 0;) {
    if (!drop(entries[index])) continue;
    removed.push_back(entries[index]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return removed;
}

}  // namespace

bool NotificationMgr::Queues() const { return (static_cast<int>(mode) & static_cast<int>(OperatingMode::Queue)) != 0; }

void NotificationMgr::RequireInitialized() const {
  if (!_initialized) throw base::Error("Must call Initialize() first.");
}

void NotificationMgr::Initialize(const std::vector<NotificationChannel>& channels) {
  if (_initialized) return;
  _initialized = true;
  _platform = NotificationPlatform::Create();
  for (const NotificationChannel& channel : channels) _platform->CreateNotificationChannel(channel);
  if (!channels.empty()) _platform->DefaultChannelId = channels.front().Id;
  PendingNotifications.clear();
  _received = _platform->NotificationReceived.Add(
      [self = Handle<NotificationMgr>(this)](const std::shared_ptr<LocalNotification>& notification) {
        if (self) self->OnNotificationReceived(notification);
      });
  OnForegroundChange(true);
}

std::shared_ptr<LocalNotification> NotificationMgr::CreateNotification() {
  RequireInitialized();
  return _platform ? _platform->CreateNotification() : nullptr;
}

int32_t NotificationMgr::IdFromTime() const {
  const std::string now = engine::Time::LocalNow().ToString("yyMMddHHmmssffffff");
  auto id = static_cast<int32_t>(base::Crc32(now) & INT32_MAX);
  const auto taken = [this](int32_t candidate) {
    return candidate == 0 || std::ranges::any_of(PendingNotifications, [candidate](const Pending& entry) {
             return entry->Notification->id == candidate;
           });
  };
  while (taken(id)) id = id == INT32_MAX ? 1 : id + 1;
  return id;
}

std::shared_ptr<PendingNotification> NotificationMgr::ScheduleNotification(
    const std::shared_ptr<LocalNotification>& notification) {
  RequireInitialized();
  if (!notification || !_platform) return nullptr;
  if (notification->deliveryTime) notification->deliveryTime->ToWallTime();  // Throws for an impossible time.
  if (!Queues() || !notification->deliveryTime) {
    _platform->ScheduleNotification(*notification);
  } else if (!notification->id) {
    notification->id = IdFromTime();
  }
  auto pending = std::make_shared<PendingNotification>(notification);
  PendingNotifications.push_back(pending);
  return pending;
}

std::shared_ptr<LocalNotification> NotificationMgr::GetLastNotification() {
  RequireInitialized();
  return _platform ? _platform->GetLastNotification() : nullptr;
}

void NotificationMgr::CancelNotification(int32_t notificationId) {
  if (!_initialized || !_platform) return;
  _platform->CancelNotification(notificationId);
  const auto found = std::ranges::find_if(PendingNotifications, [notificationId](const Pending& entry) {
    return entry->Notification->id == notificationId;
  });
  if (found != PendingNotifications.end()) PendingNotifications.erase(found);
}

void NotificationMgr::CancelAllNotifications() {
  if (!_initialized || !_platform) return;
  _platform->CancelAllScheduledNotifications();
  PendingNotifications.clear();
}

void NotificationMgr::DismissNotification(int32_t notificationId) {
  if (_initialized && _platform) _platform->DismissNotification(notificationId);
}

void NotificationMgr::DismissAllNotifications() {
  if (_initialized && _platform) _platform->DismissAllDisplayedNotifications();
}

void NotificationMgr::Update() {
  if (PendingNotifications.empty() || !Queues()) return;
  const base::WallTime now = engine::Time::WallNow();
  for (const Pending& expired :
       RemoveFromTheEnd(PendingNotifications, [now](const Pending& entry) { return DueBefore(entry, now); })) {
    LocalNotificationExpired.Raise(expired);
  }
}

void NotificationMgr::HandlerApplicationPause(bool pauseStatus) {
  if (!_platform || !_initialized || !pauseStatus) return;
  _platform->OnBackground();
  if (!Queues()) return;

  const auto soon = engine::Time::WallNow() + std::chrono::duration_cast<base::WallTime::duration>(
                                                  std::chrono::duration<double>(MinimumNotificationTime));
  RemoveFromTheEnd(PendingNotifications,
                   [soon](const Pending& entry) { return !entry->Notification->Scheduled && DueBefore(entry, soon); });

  const bool numbered = autoBadging && std::ranges::none_of(PendingNotifications, [](const Pending& entry) {
                          return entry->Notification->badgeNumber.has_value();
                        });
  if (numbered) {
    // Earliest first, and those without a time last; the device's badge then counts the notifications shown.
    std::ranges::stable_sort(PendingNotifications, [](const Pending& left, const Pending& right) {
      if (!DeliveryTime(left) || !DeliveryTime(right)) return DeliveryTime(left) && !DeliveryTime(right);
      return DeliveryTime(left)->ToWallTime() < DeliveryTime(right)->ToWallTime();
    });
    int32_t badge = 0;
    for (const Pending& entry : PendingNotifications) {
      if (DeliveryTime(entry) && !entry->Notification->Scheduled) entry->Notification->badgeNumber = ++badge;
    }
  }
  for (size_t index = PendingNotifications.size(); index-- > 0;) {
    LocalNotification& notification = *PendingNotifications[index]->Notification;
    if (!notification.Scheduled) _platform->ScheduleNotification(notification);
  }
  if (numbered) {
    for (const Pending& entry : PendingNotifications) {
      if (DeliveryTime(entry)) entry->Notification->badgeNumber.reset();
    }
  }
}

void NotificationMgr::OnFocus(bool focused) {
  if (_platform && _initialized) OnForegroundChange(focused);
}

void NotificationMgr::OnForegroundChange(bool focused) {
  inForeground = focused;
  if (!focused) return;
  PendingNotifications.clear();
  _platform->OnForeground();
}

void NotificationMgr::OnNotificationReceived(const std::shared_ptr<LocalNotification>& notification) {
  engine::Log::Info("OnNotificationReceived :" + (notification->id ? std::to_string(*notification->id) : ""));
  engine::Guarded([&] { ReceiveNotificationCallback(notification->id.value_or(0)); });
  if (!inForeground) return;
  const auto found = std::ranges::find_if(
      PendingNotifications, [&](const Pending& entry) { return entry->Notification->id == notification->id; });
  if (found == PendingNotifications.end()) return;
  const Pending delivered = *found;
  PendingNotifications.erase(found);
  LocalNotificationDelivered.Raise(delivered);
}

void NotificationMgr::OnDestroy() {
  if (_platform) {
    _platform->NotificationReceived.Remove(_received);
    _platform->Dispose();
  }
  inForeground = false;
}

}  // namespace shell
