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

  static DateTime Utc(WallTime time);
  static DateTime Local(WallTime time);

  // Runs of y, M, d, H, m, s and f stand for that many digits; anything else is copied.
  std::string ToString(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace base
