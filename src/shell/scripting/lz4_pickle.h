// The form of a Lua script inside a bundle. A flags byte (format version in bits 0 to 2, which must be 0; the width
// code of the next field in bits 6 and 7), then the number of bytes that unpacking adds, little-endian, in 0, 1, 2 or
// 4 bytes, then the payload: one LZ4 block, or the script itself when nothing is added.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace shell {

class Lz4Pickle {
 public:
  struct Header {
    size_t length = 0;          // Of the flags byte and the size field.
    size_t unpackedLength = 0;  // Of the script.
    bool packed = false;        // The payload is an LZ4 block.
  };

  // These throw `base::Error` with the texts that the game's tools know: "Version {0} is not recognized",
  // "Unexpected data length: {0}", "Output buffer size ({0}) does not match expected value ({1})" and "Expected to
  // decode {0} bytes but {1} has been decoded".
  static Header ReadHeader(std::string_view pickle);

  // `output` must be exactly as long as the header says.
  static void UnpackInto(std::string_view pickle, std::span<char> output);

  // An empty pickle is an empty script.
  static std::string Unpack(std::string_view pickle);
};

}  // namespace shell
