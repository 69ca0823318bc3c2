/*
 * Turns script requests for local notifications into records and hands them to the notification
 * manager. The various send methods differ in how they work out the delivery time and which
 * channel they use; all end in SendNotification, which checks permission, moves the time out of
 * the quiet hours and schedules. Cancelling, hiding and the pause signal go straight to the
 * manager. The last methods convert between Unix seconds and dates and name the device's time
 * zone.
 */
#include "shell/services/notification_helper.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

#include "base/error.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "platform/service.h"
#include "shell/services/android_notification_center_extensions.h"
#include "shell/services/notification_mgr.h"

namespace shell {
namespace {

using Bridge = AndroidNotificationCenterExtensions;
using std::chrono::seconds;

// Hours on the delivery time's own clock. The first belongs to the quiet span and the second does
// not: 21:59 and 08:00 are allowed, 22:00 and 07:59 are not.
constexpr int kQuietFrom = 22;
constexpr int kQuietUntil = 8;

// A wall time counts nanoseconds: about 290 years either side of 1970.
constexpr double kWallReach = 9e9;
// Farther ahead than this, a notification is as good as never.
constexpr double kFarthestAhead = 1e9;

// Seconds from a script, as a span of wall time, held within `farthest` either way so that no conversion overflows.
base::WallTime::duration WallSeconds(double seconds, double farthest) {
  // Clamping would let NaN through, and converting NaN to an integer count is undefined.
  if (std::isnan(seconds)) throw std::invalid_argument("a time in seconds cannot be NaN");
  // Clamped while still a double, before the conversion to whole ticks. The wider reach of 9e9
  // seconds is 9e18 nanoseconds, just under the 64-bit limit of about 9.22e18.
  return std::chrono::duration_cast<base::WallTime::duration>(
      std::chrono::duration<double>(std::clamp(seconds, -farthest, farthest)));
}

base::DateTime LocalAfter(double secondsFromNow, base::WallTime from = engine::Time::WallNow()) {
  return base::DateTime::Local(from + WallSeconds(secondsFromNow, kFarthestAhead));
}

// The fields not named here keep the defaults of NotificationChannel: popup style, public on the
// lock screen, with badge and vibration.
NotificationChannel Channel(const char* id, const char* name, const char* description) {
  return {.Id = id, .Name = name, .Description = description};
}

}  // namespace

void NotificationHelper::Dispose() { engine::Log::Info("Dispose"); }

void NotificationHelper::InitChannel() {
  // The result is only logged; the channels are set up even when the bridge answers false.
  engine::Log::Info(std::string("Init ") + (Bridge::Initialize() ? "True" : "False"));
  NotificationMgr::Instance().Initialize({Channel(ChannelId, "Default Game Channel", "Generic notifications"),
                                          Channel(NewsChannelId, "Remote Channel", "News feed notifications"),
                                          Channel(ReminderChannelId, "Reminder Channel", "Reminder notifications")});
}

bool NotificationHelper::AreNotificationsEnabled() { return Bridge::AreNotificationsEnabled(); }

void NotificationHelper::JumpToSettings() { Bridge::JumpToNotificationSetting(); }

base::DateTime NotificationHelper::AfterQuietHours(const base::DateTime& deliveryTime) {
  if (deliveryTime.hour >= kQuietUntil && deliveryTime.hour < kQuietFrom) return deliveryTime;
  // From 22:00 to midnight the next allowed morning is tomorrow's, after midnight it is the same
  // day's: 23:30 on 4 May moves to 08:00 on 5 May, and 03:15 on 5 May moves to 08:00 that same
  // day.
  base::DateTime moved = deliveryTime.hour >= kQuietFrom ? deliveryTime.Plus(std::chrono::days(1)) : deliveryTime;
  moved.hour = kQuietUntil;
  moved.minute = 0;
  return moved;
}

// Returns -1 when notifications are turned off, 0 when the manager gives no notification or does
// not schedule it, and otherwise the notification's id. Callers that want to cancel or hide it
// later need that id.
int32_t NotificationHelper::SendNotification(const std::string& title, const std::string& body,
                                             const base::DateTime& deliveryTime, std::optional<int32_t> badgeNumber,
                                             bool reschedule, const std::optional<std::string>& channelId,
                                             const std::string& smallIcon, const std::string& largeIcon,
                                             int32_t notificationId) {
  // Done first and for the exception alone, so a bad time is reported even when notifications are
  // off, and before any record is made.
  deliveryTime.ToWallTime();  // Throws for a time that does not exist.
  if (!Bridge::AreNotificationsEnabled()) return -1;
  NotificationMgr& manager = NotificationMgr::Instance();
  const std::shared_ptr<LocalNotification> notification = manager.CreateNotification();
  if (!notification) return 0;
  // Zero or a negative number leaves the id as the manager made it.
  if (notificationId > 0) notification->id = notificationId;
  notification->title = title;
  notification->body = body;
  // The channel id travels in the group field; a null or empty one falls back to the default
  // channel.
  notification->group = channelId && !channelId->empty() ? *channelId : ChannelId;
  notification->deliveryTime = AfterQuietHours(deliveryTime);
  notification->smallIcon = smallIcon;
  notification->largeIcon = largeIcon;
  notification->badgeNumber = badgeNumber;
  // Holds the id as the caller passed it, so it reads "0" when none was chosen, even if the
  // notification has another id.
  notification->data = std::to_string(notificationId);
  const std::shared_ptr<PendingNotification> pending = manager.ScheduleNotification(notification);
  if (!pending) return 0;
  pending->Reschedule = reschedule;
  return notification->id.value_or(0);
}

int32_t NotificationHelper::SendNotificationTime(const std::string& title, const std::string& body, double endTime,
                                                 const std::optional<std::string>& channelId, int32_t notiId) {
  return SendNotification(title, body, LocalAfter(endTime, base::WallTime()), std::nullopt, true, channelId, "", "",
                          notiId);
}

int32_t NotificationHelper::RemoteNotification(const std::string& title, const std::string& body, int32_t notiId) {
  // Due at once by day, but the quiet hours apply here too: one that arrives at 23:00 waits until
  // 08:00.
  return SendNotification(title, body, engine::Time::LocalNow(), std::nullopt, true, NewsChannelId, "", "", notiId);
}

int32_t NotificationHelper::SendNotificationBySeconds(const std::string& title, const std::string& body,
                                                      int32_t seconds, int32_t notiId) {
  // With 3600 seconds at 21:30 the time is 22:30, which the quiet hours then move to 08:00 the
  // next day.
  return SendNotification(title, body, LocalAfter(seconds), std::nullopt, true, ReminderChannelId, "", "", notiId);
}

int32_t NotificationHelper::SendNotificationAtTimedetail(const std::string& title, const std::string& body,
                                                         int32_t year, int32_t month, int32_t day, int32_t hour,
                                                         int32_t minute, int32_t second, int32_t notiId) {
  const base::DateTime at{.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second};
  return SendNotification(title, body, at, std::nullopt, true, std::nullopt, "", "", notiId);
}

int32_t NotificationHelper::SendReminderNotificationByDays(const std::string& title, const std::string& body,
                                                           int32_t dayInterval, int32_t hour, int32_t minute,
                                                           int32_t notiId) {
  const base::DateTime now = engine::Time::LocalNow();
  const base::DateTime today{.year = now.year, .month = now.month, .day = now.day, .hour = hour, .minute = minute};
  // The days are added to a complete date, so the count may run past the end of the month. On 10
  // May, an interval of 1 with 09:00 gives 11 May 09:00; with 23:00 it ends up on 12 May at 08:00.
  // An interval of 0 can give a time already past today.
  return SendNotification(title, body, today.Plus(std::chrono::days(dayInterval)), std::nullopt, true,
                          ReminderChannelId, "", "", notiId);
}

void NotificationHelper::CancelNotification(int32_t notificationId) {
  // While notifications are off this does nothing, so the manager's entry stays; hiding, below,
  // has no such check.
  if (Bridge::AreNotificationsEnabled()) NotificationMgr::Instance().CancelNotification(notificationId);
}

void NotificationHelper::ClearNotifications() {
  if (Bridge::AreNotificationsEnabled()) NotificationMgr::Instance().CancelAllNotifications();
}

void NotificationHelper::HideNotification(int32_t notificationId) {
  NotificationMgr::Instance().DismissNotification(notificationId);
}

void NotificationHelper::HideNotifications() { NotificationMgr::Instance().DismissAllNotifications(); }

std::shared_ptr<LocalNotification> NotificationHelper::GetLastNotification() {
  return NotificationMgr::Instance().GetLastNotification();
}

void NotificationHelper::IOSRegisteredNotification() { Bridge::RequestNotificationPermission(); }

void NotificationHelper::OnApplicationPause(bool pauseStatus) {
  NotificationMgr::Instance().HandlerApplicationPause(pauseStatus);
}

void NotificationHelper::SetOnReceiveNotification(base::Callback<void(int32_t notificationId)> callback) {
  NotificationMgr::Instance().ReceiveNotificationCallback = std::move(callback);
}

std::optional<std::string> NotificationHelper::GetAppOpenIntentData() {
  const std::optional<platform::Notification> opened =
      platform::Service<platform::LocalNotifications>().LastNotificationIntent();
  // For a notification built by SendNotification this is the requested id as text; null means that
  // no notification intent was found.
  return opened ? std::optional(opened->data) : std::nullopt;
}

std::string NotificationHelper::GetTimeZone() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::WallNow());
  std::tm local{};
  // The offset is the one in force now, so it follows daylight saving time.
  localtime_r(&now, &local);
  const long offsetMinutes = local.tm_gmtoff / 60;
  // The sign is written separately, because dividing a negative offset would put a minus on the
  // minutes and lose it for offsets under an hour: -210 minutes gives 3 and 30, written GMT-03:30.
  const long magnitude = std::labs(offsetMinutes);
  return fmt::format("GMT{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

base::DateTime NotificationHelper::ConvertFromUnixTimestamp(double timestamp) {
  // Held within 9e9 seconds of 1970, so a timestamp beyond the year 2255 or so comes back as that
  // limit.
  return base::DateTime::Utc(base::WallTime() + WallSeconds(timestamp, kWallReach));
}

double NotificationHelper::ConvertToUnixTimestamp(const base::DateTime& date) {
  // Floors to whole seconds instead of cutting towards zero: half a second before 1970 gives -1,
  // not 0. A fraction passed to ConvertFromUnixTimestamp is therefore lost on the way back.
  return static_cast<double>(std::chrono::floor<seconds>(date.ToWallTime() - base::WallTime()).count());
}

}  // namespace shell
