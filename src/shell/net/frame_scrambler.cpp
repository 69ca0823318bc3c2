/*
 * XORs the key into those bytes of a message that lie in the given window, counting places from
 * the message's start, so pieces cut anywhere come out as the whole would.
 */
#include "shell/net/frame_scrambler.h"

#include "base/error.h"

namespace shell {

void Scramble(std::span<char> window, int64_t windowOffset, int64_t length, int64_t start, const ScrambleKey& key) {
  if (!key.bytes || key.step < 1 || length <= start) return;
  // Length 12, start 4 and step 3 give 8 / 3 = 2 places, 4 and 7; the byte at 10 stays as it is.
  const int64_t count = (length - start) / key.step;
  if (count == 0) return;
  if (key.bytes->empty()) throw base::Error("the scrambling key has no bytes");

  const int64_t windowEnd = windowOffset + static_cast<int64_t>(window.size());
  // Rounds up to the first place in the window: offset 6, start 4 and step 3 give (2 + 2) / 3 = 1,
  // which is place 7.
  const int64_t first = windowOffset <= start ? 0 : (windowOffset - start + key.step - 1) / key.step;
  for (int64_t index = first; index < count; ++index) {
    const int64_t place = start + index * key.step;
    if (place >= windowEnd) break;
    window[place - windowOffset] ^= (*key.bytes)[index % key.bytes->size()];
  }
}

}  // namespace shell
