// The font materials of a styled text, one for each language index, filled in with the template. Element 3 stands in
// for every language that has none of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace shell {

class LocalizeTMPMat final : public engine::Component {
 public:
  static constexpr size_t kFallback = 3;

  LocalizeTMPMat() { materials.reserve(4); }

  // A live material at this index.
  bool HasMat(int32_t index) const;
  // The language's own material, else element 3 when there is one, else null.
  std::shared_ptr<engine::Material> GetMat(int32_t index) const;

  std::vector<std::shared_ptr<engine::Material>> materials;
};

}  // namespace shell
