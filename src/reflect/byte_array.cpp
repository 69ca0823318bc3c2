#include "reflect/byte_array.h"

#include <utility>

#include "base/error.h"
#include "base/format.h"

namespace reflect {

ByteArray::ByteArray(int64_t length) {
  constexpr int64_t kMaxLength = 1 << 30;
  if (length < 0 || length > kMaxLength) throw base::Error(base::Format("a byte array cannot hold {0} bytes", length));
  _bytes.resize(length);
}

std::span<char> ByteArray::Slice(int64_t offset, int64_t count) {
  const auto length = static_cast<int64_t>(size());
  if (offset < 0 || count < 0 || offset > length || count > length - offset) {
    throw base::Error(base::Format("{0} byte(s) at index {1} lie outside an array of {2}", count, offset, length));
  }
  return std::span(_bytes).subspan(offset, count);
}

}  // namespace reflect
