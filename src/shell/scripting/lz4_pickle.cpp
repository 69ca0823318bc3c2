/*
 * Unpacks a script in two stages: the header is read and checked first, then the payload is copied
 * or decompressed into a buffer of exactly the size that the header gives. `Unpack` allocates that
 * buffer itself, while `UnpackInto` fills one from the caller.
 */
#include "shell/scripting/lz4_pickle.h"

#include <array>
#include <climits>
#include <cstdint>

#include <lz4.h>

#include "base/error.h"
#include "base/format.h"

namespace shell {
namespace {

// Indexed by the two-bit width code; code 3 means four bytes, not three.
constexpr std::array<size_t, 4> kFieldWidths = {0, 1, 2, 4};

// An LZ4 block yields at most this many bytes for each of its own, so a larger claim is refused before memory is
// taken for it.
constexpr size_t kMostBytesPerPackedByte = 255;

[[noreturn]] void FailDecode(size_t expected, int64_t decoded) {
  throw base::Error(base::Format("Expected to decode {0} bytes but {1} has been decoded", expected, decoded));
}

}  // namespace

Lz4Pickle::Header Lz4Pickle::ReadHeader(std::string_view pickle) {
  // The default header has length 0, so an empty pickle also has an empty payload.
  if (pickle.empty()) return {};
  const auto flags = static_cast<uint8_t>(pickle[0]);
  if (const int version = flags & 7; version != 0) {
    throw base::Error(base::Format("Version {0} is not recognized", version));
  }
  const size_t width = kFieldWidths[flags >> 6];
  Header header{.length = 1 + width};
  if (header.length > pickle.size()) throw base::Error(base::Format("Unexpected data length: {0}", pickle.size()));
  size_t added = 0;
  // Flags 0x80 give a width of 2; size bytes 0x34 0x12 then make 0x1234, or 4660. A pickle of 103
  // bytes has a 3-byte header and 100 bytes of payload, so it unpacks to 4760.
  for (size_t byte = 0; byte < width; ++byte) added |= size_t{static_cast<uint8_t>(pickle[1 + byte])} << (8 * byte);
  header.unpackedLength = pickle.size() - header.length + added;
  header.packed = added != 0;
  return header;
}

void Lz4Pickle::UnpackInto(std::string_view pickle, std::span<char> output) {
  const Header header = ReadHeader(pickle);
  if (output.size() != header.unpackedLength) {
    throw base::Error(base::Format("Output buffer size ({0}) does not match expected value ({1})", output.size(),
                                   header.unpackedLength));
  }
  if (header.unpackedLength == 0) return;
  const std::string_view payload = pickle.substr(header.length);
  if (!header.packed) {
    // With nothing added, the payload is as long as the output, which was checked above.
    payload.copy(output.data(), payload.size());
    return;
  }
  // LZ4 takes its sizes as `int`, so larger ones must be refused before the casts below.
  if (header.unpackedLength > INT_MAX || payload.size() > INT_MAX) FailDecode(header.unpackedLength, 0);
  const int decoded = LZ4_decompress_safe(payload.data(), output.data(), static_cast<int>(payload.size()),
                                          static_cast<int>(output.size()));
  if (decoded < 0 || static_cast<size_t>(decoded) != header.unpackedLength) {
    FailDecode(header.unpackedLength, decoded < 0 ? 0 : decoded);
  }
}

std::string Lz4Pickle::Unpack(std::string_view pickle) {
  const Header header = ReadHeader(pickle);
  const size_t payloadLength = pickle.size() - header.length;
  // A payload of 10 bytes may claim 2550 bytes at most. The test must come before the string is
  // allocated.
  if (header.packed && header.unpackedLength > payloadLength * kMostBytesPerPackedByte) {
    FailDecode(header.unpackedLength, 0);
  }
  std::string script(header.unpackedLength, '\0');
  UnpackInto(pickle, script);
  return script;
}

}  // namespace shell
