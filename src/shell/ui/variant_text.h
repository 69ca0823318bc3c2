// Grows or shrinks a text's glyphs from the first to the last, by a straight step from `startSize` to `endSize` or
// along `curve`, and lays them out again as one row (`Horizontal`) or one column (`Vertical`), `spacing` apart,
// placed after the text's alignment in its rectangle. Line breaks play no part.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/ui/graphic.h"

namespace shell {

class UIVariantText final : public engine::MeshEffect {
 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };

  void ModifyMesh(engine::UIMesh& mesh) override;

  // Builds the text anew by switching its object off and on; a hidden one stays hidden and builds it when shown.
  void Refresh();

  // Writing one builds the text anew at once.
  float StartSize() const { return startSize; }
  void SetStartSize(float value);
  float EndSize() const { return endSize; }
  void SetEndSize(float value);
  float Spacing() const { return spacing; }
  void SetSpacing(float value);

  Direction direction = Direction::Vertical;
  float startSize = 1;  // Factors of the glyph's size.
  float endSize = 1;
  float spacing = 0;  // Units between two glyphs.
  bool isUseCurve = false;
  engine::AnimationCurve curve;  // The factor over the glyph's share of the text, from 0 (first) to 1 (last).

 private:
  void OnCreate() override;
};

}  // namespace shell
