// The one formatter for patterns with numbered placeholders: "{0}", "{1:N0}", "{2:f2}", "{0:yyyy-MM-dd}".
// Booleans read "True" and "False", fractions take their shortest form, and the C locale has no say.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/date_time.h"

namespace base {

// One value for a placeholder. It only borrows a text.
class FormatArgument {
 public:
  FormatArgument(bool value) : _value(value) {}
  FormatArgument(std::signed_integral auto value) : _value(static_cast<int64_t>(value)) {}
  FormatArgument(std::unsigned_integral auto value) : _value(static_cast<uint64_t>(value)) {}
  FormatArgument(float value) : _value(value) {}
  FormatArgument(double value) : _value(value) {}
  FormatArgument(const char* value) : _value(std::string_view(value)) {}
  FormatArgument(std::string_view value) : _value(value) {}
  FormatArgument(const std::string& value) : _value(std::string_view(value)) {}
  FormatArgument(const DateTime& value) : _value(value) {}

  // `style` is what follows the placeholder's colon.
  std::string ToString(std::string_view style = {}) const;

 private:
  std::variant<bool, int64_t, uint64_t, float, double, std::string_view, DateTime> _value;
};

// "{{" and "}}" stand for braces. Throws `Error` for a malformed pattern or a placeholder without a value.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

// What "{0}" would give.
inline std::string ToText(const FormatArgument& value) { return value.ToString(); }

}  // namespace base
