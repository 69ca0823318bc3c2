// The scrambling of frame bodies: from `start`, every step-th byte is XORed with the key's bytes in turn, as many bytes
// as whole steps fit. The same pass restores them. The length header of a frame is never scrambled.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace shell {

struct ScrambleKey {
  static constexpr int kDefaultStep = 3;

  std::optional<std::string> bytes;  // None: nothing is scrambled.
  int step = kDefaultStep;           // Below 1: nothing is scrambled.
};

// `window` holds the bytes from `windowOffset` of a message of `length` bytes, so a message can be scrambled piece by
// piece. Throws for a key of no bytes when there is something to scramble.
void Scramble(std::span<char> window, int64_t windowOffset, int64_t length, int64_t start, const ScrambleKey& key);

inline void Scramble(std::span<char> message, int64_t start, const ScrambleKey& key) {
  Scramble(message, 0, static_cast<int64_t>(message.size()), start, key);
}

}  // namespace shell
