/*
 * Holds notifications in two maps by id: those waiting for their time, and the tray of those
 * already shown. `Schedule` fills the first, and `Deliver`, hooked into the player's frame, moves
 * what is due into the second and raises the event. `Tap` takes one out of the tray and remembers
 * it for `LastNotificationIntent`. The Java classes defined here answer calls made through the
 * bridge and do not touch these maps.
 */
#include "desktop/local_notifications.h"

#include "desktop/android_classes.h"
#include "desktop/device.h"
#include "desktop/java_runtime.h"
#include "desktop/other_thread.h"
#include "desktop/sdk_call.h"
#include "engine/system/player.h"
#include "engine/system/time.h"
#include "platform/service.h"

namespace desktop {
namespace {

using platform::JavaRef;
using platform::JavaValue;
using platform::Notification;

// `Schedule` journals the notification before it picks an id, so the entry shows the id as the
// caller gave it, if at all.
reflect::Value ForJournal(const Notification& notification) {
  return reflect::ToValue(std::map<std::string, reflect::Value>{
      {"id", reflect::ToValue(notification.id)},
      {"title", notification.title},
      {"body", notification.body},
      {"subtitle", notification.subtitle},
      {"data", notification.data},
      {"group", notification.group},
      {"badgeNumber", reflect::ToValue(notification.badgeNumber)},
      {"shouldAutoCancel", notification.shouldAutoCancel},
      {"deliveryTime", notification.deliveryTime
                           ? reflect::Value(notification.deliveryTime->ToString("yyyy-MM-dd HH:mm:ss"))
                           : reflect::Value()},
      {"smallIcon", notification.smallIcon},
      {"largeIcon", notification.largeIcon}});
}

reflect::Value ForJournal(const platform::NotificationChannel& channel) {
  return reflect::ToValue(
      std::map<std::string, reflect::Value>{{"id", channel.id},
                                            {"name", channel.name},
                                            {"description", channel.description},
                                            {"importance", channel.importance},
                                            {"showsBadge", channel.showsBadge},
                                            {"enablesLights", channel.enablesLights},
                                            {"enablesVibration", channel.enablesVibration},
                                            {"bypassesDoNotDisturb", channel.bypassesDoNotDisturb},
                                            {"lockScreenVisibility", channel.lockScreenVisibility},
                                            {"vibrationPattern", reflect::ToValue(channel.vibrationPattern)}});
}

template <class... Args>
void Enter(std::string_view method, const Args&... args) {
  EnterSdk(DesktopLocalNotifications::kName, method, args...);
}

// By name at each call: a stand-in that held itself would never end.
JavaValue ClassNamed(std::string_view name) { return JavaRef(Java().FindClass(name)); }

// Each class also stands for its instances, so the methods that return a manager or an extensions
// object return the class itself. The context class needs no methods, but has to be defined for
// the lookup by name to find it.
void DefineJavaClasses(JavaRuntime& java) {
  java.Define("android.content.Context");
  java.Define(kActivityClass)->Method("getApplicationContext", [](const JavaCall&) {
    return ClassNamed("android.content.Context");
  });
  java.Define(platform::kNotificationManagerClass)
      ->Method("getNotificationManagerImpl",
               [](const JavaCall& call) {
                 // The values are not used; reading them makes the call throw, as Java would, when
                 // an argument is missing or is not an object.
                 call.Argument<JavaRef>(0);
                 call.Argument<JavaRef>(1);
                 return ClassNamed(platform::kNotificationManagerClass);
               })
      .Method("getNotificationManager",
              [](const JavaCall&) { return ClassNamed(platform::kNotificationManagerClass); });
  java.Define(platform::kNotificationExtensionsClass)
      ->Method("getExtensionsImpl",
               [](const JavaCall& call) {
                 call.Argument<JavaRef>(1);
                 return ClassNamed(platform::kNotificationExtensionsClass);
               })
      .Method("areNotificationsEnabled", [](const JavaCall&) { return JavaValue(true); })
      .Method("jumpToSettings")
      .Method("RequestNotificationPermission");
}

}  // namespace

void DesktopLocalNotifications::RegisterChannel(const platform::NotificationChannel& channel) {
  // Comes before the change, so a call that is told to fail leaves the channels as they were. The
  // other methods keep the same order.
  Enter("RegisterChannel", ForJournal(channel));
  _channels[channel.id] = channel;
}

int32_t DesktopLocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  Enter("Schedule", ForJournal(notification), channelId);
  // A channel has to be registered first. The refused call is in the journal already, but nothing
  // is scheduled and no id is used up.
  if (!_channels.contains(channelId)) throw platform::SdkFailure("no notification channel " + channelId);
  int32_t id = notification.id.value_or(0);
  // A free id must be in neither map, since callers may choose ids of their own. With 1 scheduled
  // and 2 in the tray, a counter at 1 moves on to 3, which is returned, and the counter is left at
  // 4.
  if (!notification.id) {
    while (_scheduled.contains(_nextId) || _tray.contains(_nextId)) ++_nextId;
    id = _nextId++;
  }
  // An id that is already scheduled is replaced. The present time is the default due time, so a
  // notification without a delivery time is shown by the next `Deliver`.
  Scheduled& scheduled = _scheduled[id] = {notification, channelId, engine::Time::WallNow()};
  // `Deliver` reads the id from the stored copy without a check, so it must be set here even when
  // the caller gave none.
  scheduled.notification.id = id;
  if (notification.deliveryTime) scheduled.due = notification.deliveryTime->ToWallTime();
  return id;
}

void DesktopLocalNotifications::Cancel(int32_t id) {
  Enter("Cancel", id);
  // Only what is still waiting can be cancelled; one that is already in the tray is removed by
  // `Dismiss`. An unknown id is ignored by both.
  _scheduled.erase(id);
}

void DesktopLocalNotifications::CancelAllScheduled() {
  Enter("CancelAllScheduled");
  _scheduled.clear();
}

void DesktopLocalNotifications::Dismiss(int32_t id) {
  Enter("Dismiss", id);
  _tray.erase(id);
}

void DesktopLocalNotifications::DismissAll() {
  Enter("DismissAll");
  _tray.clear();
}

std::optional<Notification> DesktopLocalNotifications::LastNotificationIntent() {
  Enter("LastNotificationIntent");
  return _lastIntent;
}

void DesktopLocalNotifications::OnForeground() { Enter("OnForeground"); }

void DesktopLocalNotifications::OnBackground() { Enter("OnBackground"); }

void DesktopLocalNotifications::Deliver() {
  const base::WallTime now = engine::Time::WallNow();
  std::vector<Scheduled> due;
  for (auto next = _scheduled.begin(); next != _scheduled.end();) {
    // A due time equal to the present counts as reached.
    if (next->second.due > now) {
      ++next;
    } else {
      // Moved out before the erase destroys it; the erase returns the next position, so the loop
      // goes on without skipping one.
      due.push_back(std::move(next->second));
      next = _scheduled.erase(next);
    }
  }
  // The map gives them by id, but they are shown by time: if id 1 was due at 9:05 and id 2 at
  // 9:00, and both are found at 9:10, id 2 comes first. Equal times keep the order of their ids.
  std::ranges::stable_sort(due, {}, &Scheduled::due);
  for (const Scheduled& shown : due) {
    // Replaces a notification with the same id that is still in the tray.
    _tray[*shown.notification.id] = shown.notification;
    if (!engine::Player::Current().paused()) {
      // The lambda takes its own copy, because the list of due notifications ends with this
      // method. While the app is paused the notification goes to the tray without an event.
      RunOnOtherThread([this, notification = shown.notification] { delivered.Raise(notification); });
    }
  }
}

bool DesktopLocalNotifications::Tap(int32_t id) {
  const auto found = _tray.find(id);
  if (found == _tray.end()) return false;
  // Stays until another tap replaces it, so later calls to `LastNotificationIntent` get the same
  // notification again.
  _lastIntent = found->second;
  _tray.erase(found);
  return true;
}

void InstallLocalNotifications() {
  DefineJavaClasses(Java());
  const auto notifications = std::make_shared<DesktopLocalNotifications>();
  platform::Provide<platform::LocalNotifications>(notifications);
  // The hook holds a weak pointer so that it does not keep the service alive; once the service is
  // gone, the hook does nothing.
  engine::Player::Current().Hook(engine::Phase::DeviceEvents, [device = std::weak_ptr(notifications)] {
    if (const auto alive = device.lock()) alive->Deliver();
  });
}

}  // namespace desktop
