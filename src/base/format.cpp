#include "base/format.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/error.h"
#include "base/text.h"

namespace base {
namespace {

[[noreturn]] void Refuse(std::string_view reason, std::string_view text) {
  throw Error(fmt::format("Format error: {} \"{}\"", reason, text));
}

std::string Shortest(std::floating_point auto number) {
  const bool plain = number == 0 || (std::abs(number) >= 1e-4F && std::abs(number) < 1e15);
  std::array<char, 64> buffer{};
  const auto form = plain ? std::chars_format::fixed : std::chars_format::scientific;
  char* end = std::to_chars(buffer.begin(), buffer.end(), number, form).ptr;
  return ReplaceAll(std::string_view(buffer.begin(), end), "e", "E");
}

std::string WithGroups(std::string_view digits) {
  const size_t first = digits.starts_with('-') ? 1 : 0;
  const size_t wholeEnd = std::min(digits.find('.'), digits.size());
  std::string grouped(digits.substr(0, first));
  for (size_t at = first; at < wholeEnd; ++at) {
    if (at > first && (wholeEnd - at) % 3 == 0) grouped += ',';
    grouped += digits[at];
  }
  return grouped.append(digits.substr(wholeEnd));
}

template <class Number>
std::string Fixed(Number number, int decimals) {
  if constexpr (std::integral<Number>) {
    return std::to_string(number) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
  } else {
    // Halves round away from zero, as people expect of amounts; the nudge is too small to move any other value.
    return fmt::format("{:.{}f}", std::nextafter(static_cast<long double>(number), number * 2.0L), decimals);
  }
}

template <class Number>
std::string NumberText(Number number, std::string_view style) {
  if constexpr (std::floating_point<Number>) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    if (style.empty()) return Shortest(number);
  }
  if (style.empty()) return Fixed(number, 0);

  const bool grouped = style[0] == 'N' || style[0] == 'n';
  const bool fixed = style[0] == 'F' || style[0] == 'f';
  const std::optional<uint8_t> decimals = style.size() == 1 ? 2 : ParseNumber<uint8_t>(style.substr(1));
  if (!(grouped || fixed) || !decimals) Refuse("unknown number style", style);
  return grouped ? WithGroups(Fixed(number, *decimals)) : Fixed(number, *decimals);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
  return std::visit(
      [style]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, bool>) {
          return value ? "True" : "False";
        } else if constexpr (std::same_as<T, std::string_view>) {
          return std::string(value);
        } else if constexpr (std::same_as<T, DateTime>) {
          return value.ToString(style.empty() ? "MM/dd/yyyy HH:mm:ss" : style);
        } else {
          return NumberText(value, style);
        }
      },
      _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char letter = pattern[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
      text += pattern[at++];
    } else {
      const size_t close = pattern.find('}', at);
      if (letter == '}' || close == std::string_view::npos) Refuse("unpaired brace in", pattern);
      const std::string_view placeholder = pattern.substr(at + 1, close - at - 1);
      const size_t colon = placeholder.find(':');
      const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
      if (!index || *index >= arguments.size()) Refuse("a placeholder has no value in", pattern);
      text += arguments[*index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
      at = close;
    }
  }
  return text;
}

}  // namespace base
