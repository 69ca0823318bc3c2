// Content that the test writes as a source folder, packed by the real packer into the sandbox's folders and opened
// through the bundle manager, as a launch leaves it.
#pragma once

#include <string>
#include <string_view>

#include "support/sandbox.h"

namespace support {

class PackedContent {
 public:
  void Put(const std::string& path, std::string_view bytes) const;

  // Packs the bundles that `bundlesJson` lists, reads the manifest and starts the bundle manager. False, with the
  // packer's output as a test failure, when any of it fails.
  [[nodiscard]] bool PackAndOpen(Sandbox& sandbox, std::string_view bundlesJson) const;

  TemporaryFolder source;
};

// A blank PNG of this size.
std::string Png(int width, int height);

}  // namespace support
