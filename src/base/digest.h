// The checksums that content is named and verified by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// Pass the result for the bytes so far as `previous` to go on with the next piece.
uint32_t Crc32(std::string_view bytes, uint32_t previous = 0);

}  // namespace base
