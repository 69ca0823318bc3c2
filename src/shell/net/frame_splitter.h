// How received bytes divide into frames: each is a 32-bit big-endian body length, then the body. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace shell {

inline constexpr int kFrameHeaderSize = 4;

struct FrameSplit {
  size_t used = 0;                  // The bytes of the whole frames at the start, headers included.
  std::optional<int32_t> negative;  // A length below 0 that stopped the reading; what follows it is never a frame.
};

// Calls `body(offset, length)` for each whole frame at the start of `received` whose body is not empty; a frame of
// length 0 carries nothing. Lengths are compared in 64 bits, so a header near the largest length cannot wrap around.
template <class Body>
FrameSplit SplitFrames(std::span<const char> received, Body&& body) {
  FrameSplit split;
  while (received.size() - split.used >= kFrameHeaderSize) {
    const auto* header = reinterpret_cast<const uint8_t*>(received.data() + split.used);
    const auto length = static_cast<int32_t>(uint32_t{header[0]} << 24 | uint32_t{header[1]} << 16 |
                                             uint32_t{header[2]} << 8 | uint32_t{header[3]});
    if (length < 0) {
      split.negative = length;
      break;
    }
    if (uint64_t{received.size() - split.used - kFrameHeaderSize} < static_cast<uint64_t>(length)) break;
    if (length > 0) body(split.used + kFrameHeaderSize, static_cast<size_t>(length));
    split.used += kFrameHeaderSize + static_cast<size_t>(length);
  }
  return split;
}

}  // namespace shell
