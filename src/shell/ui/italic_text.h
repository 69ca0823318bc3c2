// Slants a text's glyphs and staggers them: `italicX` leans each glyph's top to the right, `italicY` lifts its right
// side, both as shares of the first glyph's width and height, and `vertical` raises the glyphs along a straight line
// centred on the middle one, by `vertical` times that height from the first glyph to the last.
#pragma once

#include "engine/ui/graphic.h"

namespace shell {

class UIItalicText final : public engine::MeshEffect {
 public:
  void ModifyMesh(engine::UIMesh& mesh) override;

  // Builds the text anew by switching its object off and on; a hidden one stays hidden and builds it when shown.
  void Refresh();

  float vertical = 0;
  float italicX = 0;
  float italicY = 0;
};

}  // namespace shell
