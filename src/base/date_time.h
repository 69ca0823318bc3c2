// A moment as a calendar shows it, in UTC or in the local time zone.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace base {

using WallTime = std::chrono::system_clock::time_point;

struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;
  bool utc = false;  // Else the reading of the local time zone.

  static DateTime Utc(WallTime time);
  static DateTime Local(WallTime time);

  // Whether the calendar has this date and the clock this time: no 30 February, no 24:00, years 1 to 9999.
  bool IsValid() const;

  // Throws `Error` unless `IsValid`. A local reading that the clocks skipped or passed twice is taken as the time
  // zone's own rules take it.
  WallTime ToWallTime() const;

  // The reading `seconds` later on the same calendar, whatever the clocks of the zone do meanwhile: one day on is the
  // same time of day. Throws `Error` unless `IsValid`.
  DateTime Plus(std::chrono::seconds seconds) const;

  // Runs of y, M, d, H, m, s and f stand for that many digits; anything else is copied.
  std::string ToString(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace base
