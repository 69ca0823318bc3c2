// A UI text whose look is also given by a font material, as content prepares one for each language: an outline, a
// glow or a shadow of the content's own shaders. It lays itself out and draws as any text does; its font material is
// its material as a graphic, which no shader runs here.
#pragma once

#include <memory>

#include "engine/ui/text/text.h"

namespace engine {

class StyledText final : public Text {
 public:
  const std::shared_ptr<Material>& fontMaterial() const { return material(); }
  void SetFontMaterial(std::shared_ptr<Material> value) { SetMaterial(std::move(value)); }
};

}  // namespace engine
