// A fixed number of bytes that native code and scripts share. Bytes that are not shared travel as `std::string`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "reflect/object.h"

namespace reflect {

class ByteArray final : public Object {
 public:
  // All zeros. Throws for a negative length, or one that only a mistake would ask for.
  explicit ByteArray(int64_t length);
  explicit ByteArray(std::string bytes) : _bytes(std::move(bytes)) {}

  size_t size() const { return _bytes.size(); }
  char* data() { return _bytes.data(); }
  std::string_view view() const { return _bytes; }

  // These three throw for a place outside the array.
  std::span<char> Slice(int64_t offset, int64_t count);
  uint8_t Get(int64_t index) { return Slice(index, 1)[0]; }
  void Set(int64_t index, uint8_t byte) { Slice(index, 1)[0] = static_cast<char>(byte); }

 private:
  std::string _bytes;
};

}  // namespace reflect
