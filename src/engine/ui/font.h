// A font file from content, kept as its bytes until text is laid out with it.
#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace engine {

class Font final : public Asset {
 public:
  explicit Font(std::string bytes = {}) : bytes(std::move(bytes)) {}

  // TrueType or OpenType.
  std::string bytes;
};

}  // namespace engine
