#include "base/date_time.h"

#include <ctime>

#include <fmt/core.h>

namespace base {
namespace {

DateTime Split(WallTime time, std::tm* (*toCalendar)(const std::time_t*, std::tm*)) {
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
      std::string fraction = fmt::format("{:06}", time.microsecond);
      fraction.resize(count, '0');
      return fraction;
    }
    default: return std::string(count, letter);
  }
}

}  // namespace

DateTime DateTime::Utc(WallTime time) { return Split(time, gmtime_r); }

DateTime DateTime::Local(WallTime time) { return Split(time, localtime_r); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += Digits(*this, pattern.front(), run);
    pattern.remove_prefix(run);
  }
  return text;
}

}  // namespace base
