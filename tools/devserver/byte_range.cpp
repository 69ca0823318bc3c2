#include "devserver/byte_range.h"

#include <optional>

#include "base/text.h"

namespace devserver {
namespace {

// Blanks are allowed around the numbers, nothing else.
std::optional<int64_t> Number(std::string_view text) {
  text = base::Trim(text);
  if (text.empty()) return std::nullopt;
  return base::ParseNumber<int64_t>(text);
}

}  // namespace

ByteRange ReadRange(std::string_view header, int64_t size) {
  const ByteRange whole{ByteRange::kWhole, 0, size};
  constexpr std::string_view kUnit = "bytes=";
  header = base::Trim(header);
  if (!header.starts_with(kUnit)) return whole;
  const std::string_view spec = header.substr(kUnit.size());
  const size_t dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return whole;

  const std::string_view from = spec.substr(0, dash);
  const std::string_view to = spec.substr(dash + 1);
  const ByteRange unsatisfiable{ByteRange::kUnsatisfiable, 0, 0};
  if (base::Trim(from).empty()) {  // The last n bytes.
    const std::optional<int64_t> count = Number(to);
    if (!count) return whole;
    if (*count == 0 || size == 0) return unsatisfiable;
    const int64_t length = std::min(*count, size);
    return {ByteRange::kPart, size - length, length};
  }
  const std::optional<int64_t> first = Number(from);
  if (!first) return whole;
  int64_t last = size - 1;
  if (!base::Trim(to).empty()) {
    const std::optional<int64_t> given = Number(to);
    if (!given || *given < *first) return whole;
    last = std::min(*given, last);
  }
  if (*first >= size) return unsatisfiable;
  return {ByteRange::kPart, *first, last - *first + 1};
}

}  // namespace devserver
