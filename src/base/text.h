// Everyday work on texts, independent of the locale.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Keeps empty pieces: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// "\n", "\r\n" and "\r" each end a line; a last line end opens no empty line. The pieces point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// These two know only ASCII blanks and letters.
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

// What stands between the quotes of a JSON string for this text. Bytes that are not UTF-8 become U+FFFD.
std::string EscapeJson(std::string_view text);

// The whole text as a decimal number that fits `Number`; no blanks, no plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace base
