#include "base/digest.h"

#include <array>

#include <openssl/evp.h>
#include <zlib.h>

#include "base/error.h"

namespace base {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw Error("MD5 is not available");
  }
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * digest.size());
  for (const unsigned char byte : digest) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

uint32_t Crc32(std::string_view bytes, uint32_t previous) {
  if (bytes.empty()) return previous;  // zlib takes a null pointer as a request to start over.
  return crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace base
