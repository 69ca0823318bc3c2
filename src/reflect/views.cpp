/*
 * Turns keys that count from 1 into positions from 0: with a limit of 3, keys 1 to 3 give 0 to 2,
 * and 4 gives nothing.
 */
#include "reflect/views.h"

#include <utility>

#include "base/format.h"

namespace reflect {

std::optional<size_t> ListIndex(const Value& key, size_t limit) {
  const std::optional<int64_t> position = AsInteger(key, TypeOf<int64_t>());
  if (!position || *position < 1 || std::cmp_greater(*position, limit)) return std::nullopt;
  return *position - 1;
}

void ThrowBadIndex(const Value& key, size_t length) {
  throw Mismatch(base::Format("\"{0}\" is no place in a list of {1} item(s)", key.ToString(), length));
}

}  // namespace reflect
