/*
 * Converts between calendar fields and wall times, in UTC or the local zone, and formats the
 * fields by a pattern. Fields are checked before they become a wall time, and whole seconds are
 * checked against its reach before the fraction is added.
 */
#include "base/date_time.h"

#include <ctime>

#include <fmt/core.h>

#include "base/error.h"

namespace base {
namespace {

using std::chrono::sys_days;

// A wall time counts nanoseconds, which reach only from the year 1677 to 2262, though a date may be any in 1 to 9999.
constexpr auto kReach =
    std::chrono::duration_cast<std::chrono::seconds>(WallTime::duration::max()) - std::chrono::seconds(1);

// Compares in whole seconds, because the conversion to nanoseconds would overflow for a distant
// date. The second held back in kReach leaves room for the fraction that callers add afterwards.
WallTime InWallRange(std::chrono::sys_seconds time) {
  if (std::chrono::abs(time.time_since_epoch()) > kReach) throw Error("the date lies beyond the years 1678 to 2261");
  return WallTime(time.time_since_epoch());
}

DateTime Split(WallTime time, std::tm* (*toCalendar)(const std::time_t*, std::tm*)) {
  // Rounds down rather than toward zero, so the fraction is never negative: 0.25 s before 1970
  // becomes second -1 and 750000 microseconds.
  const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(time);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(wholeSeconds);
  const auto fraction = std::chrono::duration_cast<std::chrono::microseconds>(time - wholeSeconds);
  std::tm calendar{};
  toCalendar(&seconds, &calendar);
  return {.year = calendar.tm_year + 1900,
          .month = calendar.tm_mon + 1,
          .day = calendar.tm_mday,
          .hour = calendar.tm_hour,
          .minute = calendar.tm_min,
          .second = calendar.tm_sec,
          .microsecond = static_cast<int>(fraction.count())};
}

// The count is a least width, so month 12 under a single M still gives 12. Years are the
// exception: yy cuts 2024 to 24. Other characters are repeated as they stand, which carries
// separators through.
std::string Digits(const DateTime& time, char letter, size_t count) {
  const auto padded = [count](int number) { return fmt::format("{:0{}}", number, count); };
  switch (letter) {
    case 'y': return padded(count <= 2 ? time.year % 100 : time.year);
    case 'M': return padded(time.month);
    case 'd': return padded(time.day);
    case 'H': return padded(time.hour);
    case 'm': return padded(time.minute);
    case 's': return padded(time.second);
    case 'f': {
      // Cuts without rounding: 45678 microseconds are 045678, and fff gives 045. Beyond six places
      // zeros follow.
      std::string fraction = fmt::format("{:06}", time.microsecond);
      fraction.resize(count, '0');
      return fraction;
    }
    default: return std::string(count, letter);
  }
}

std::chrono::year_month_day CalendarDate(const DateTime& time) {
  return std::chrono::year(time.year) / std::chrono::month(static_cast<unsigned>(time.month)) /
         std::chrono::day(static_cast<unsigned>(time.day));
}

// ToString does no checking of its own, so it can spell out even an impossible date for the
// message.
void Check(const DateTime& time) {
  if (!time.IsValid()) throw Error(fmt::format("there is no such time as {}", time.ToString("yyyy-MM-dd HH:mm:ss")));
}

}  // namespace

DateTime DateTime::Utc(WallTime time) {
  DateTime split = Split(time, gmtime_r);
  split.utc = true;
  return split;
}

DateTime DateTime::Local(WallTime time) { return Split(time, localtime_r); }

bool DateTime::IsValid() const {
  const auto inRange = [](int value, int least, int most) { return value >= least && value <= most; };
  // The plain ranges come before CalendarDate, whose types hold only small numbers. Its ok() then
  // settles the length of the month: 2023-02-29 fails, 2024-02-29 passes.
  return inRange(year, 1, 9999) && inRange(month, 1, 12) && inRange(day, 1, 31) && CalendarDate(*this).ok() &&
         inRange(hour, 0, 23) && inRange(minute, 0, 59) && inRange(second, 0, 59) && inRange(microsecond, 0, 999999);
}

WallTime DateTime::ToWallTime() const {
  Check(*this);
  const std::chrono::microseconds fraction(microsecond);
  if (utc) {
    return InWallRange(sys_days(CalendarDate(*this)) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                       std::chrono::seconds(second)) +
           fraction;
  }
  std::tm calendar{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900,
                   .tm_isdst = -1};  // The zone decides whether summer time applies.
  return InWallRange(std::chrono::sys_seconds(std::chrono::seconds(std::mktime(&calendar)))) + fraction;
}

// Counts on the fields as if they were UTC, then restores the flag. So 86400 seconds after a local
// noon is noon the next day, even when the clocks change in between.
DateTime DateTime::Plus(std::chrono::seconds seconds) const {
  DateTime asUtc = *this;
  asUtc.utc = true;
  const WallTime start = asUtc.ToWallTime();
  // No two times within reach lie further apart than this, and the limit keeps the sum below from
  // overflowing.
  if (std::chrono::abs(seconds) > 2 * kReach) throw Error("the date lies beyond the years 1678 to 2261");
  const auto whole = std::chrono::floor<std::chrono::seconds>(start);
  DateTime later = Utc(InWallRange(whole + seconds) + (start - whole));
  later.utc = utc;
  return later;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // Takes the longest run of one character, or the rest of the pattern if nothing else follows.
    // At 9:05, HH:mm splits into HH, a colon and mm, and gives 09:05.
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += Digits(*this, pattern.front(), run);
    pattern.remove_prefix(run);
  }
  return text;
}

}  // namespace base
