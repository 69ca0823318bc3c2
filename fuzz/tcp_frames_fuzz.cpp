// Received TCP bytes split into frames, and each body unscrambled. The first bytes give the scramble step and key.
#include <cstdlib>

#include "shell/net/frame_scrambler.h"
#include "shell/net/frame_splitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t keyLength = data[1] % 8;
  if (size < 2 + keyLength) return 0;
  shell::ScrambleKey key;
  key.step = data[0] < 0x80 ? data[0] : data[0] - 0x100;  // The byte as a signed one, so that steps below 1 come too.
  if (keyLength > 0) key.bytes = std::string(reinterpret_cast<const char*>(data) + 2, keyLength);
  std::string received(reinterpret_cast<const char*>(data) + 2 + keyLength, size - 2 - keyLength);

  size_t end = 0;
  const shell::FrameSplit split = shell::SplitFrames(received, [&](size_t start, size_t length) {
    if (start < end + shell::kFrameHeaderSize || start + length > received.size()) std::abort();
    end = start + length;
    shell::Scramble({received.data() + start, length}, 0, key);
  });
  if (split.used > received.size() || split.used < end) std::abort();
  return 0;
}
