/*
 * Rewrites a text's mesh in two passes. The first scales each glyph's quad about its centre and
 * adds up the lengths; the second needs that total to find where the aligned run starts, then
 * slides the quads into place one after another. The setters store a value and refresh, because
 * new values show only once the mesh is built again.
 */
#include "shell/ui/variant_text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/text.h"
#include "shell/ui/text_rebuild.h"

namespace shell {
namespace {

// Where the run starts: the left edge of the first glyph of a row, the top edge of the first glyph of a column. The
// column's rows are as the templates know them, upper alignments ending the column at the lower edge.
float RunStart(UIVariantText::Direction direction, engine::TextAnchor alignment, engine::Vector2 size, float run) {
  const int index = static_cast<int>(alignment);
  if (direction == UIVariantText::Direction::Horizontal) {
    switch (index % 3) {
      case 0: return -size.x / 2;
      case 1: return -run / 2;
      default: return size.x / 2 - run;
    }
  }
  switch (index / 3) {
    // With a height of 100 and a run of 30 the column starts at 30 - 50 = -20 and ends at -50.
    case 0: return run - size.y / 2;
    case 1: return run / 2;
    default: return size.y / 2;
  }
}

}  // namespace

void UIVariantText::ModifyMesh(engine::UIMesh& mesh) {
  if (!isRunning() || mesh.vertexCount() < 4) return;
  const auto* text = sceneObject().GetComponent<engine::Text>();
  if (!text) return;
  const bool horizontal = direction == Direction::Horizontal;
  const int glyphs = mesh.quadCount();
  std::vector<float> lengths(static_cast<size_t>(glyphs));
  // Gaps count only between glyphs: three glyphs of length 10 with spacing 2 make 2 * 2 + 30 = 34.
  float run = static_cast<float>(glyphs - 1) * spacing;
  for (int glyph = 0; glyph < glyphs; ++glyph) {
    // A text of one glyph is all first glyph.
    const float share = glyphs > 1 ? static_cast<float>(glyph) / static_cast<float>(glyphs - 1) : 0;
    const float factor =
        isUseCurve ? curve.Evaluate(share) : startSize + std::clamp(share, 0.0F, 1.0F) * (endSize - startSize);
    engine::UIVertex* corner = &mesh.vertices[static_cast<size_t>(glyph) * 4];
    // Corners 1 and 3 are opposite each other, so their mean is the centre, and scaling about it
    // keeps the glyph where it was.
    const engine::Vector3 centre = (corner[1].position + corner[3].position) / 2.0F;
    for (int at = 0; at < 4; ++at) corner[at].position = centre + (corner[at].position - centre) * factor;
    const float length = horizontal ? std::abs(corner[0].position.x - corner[1].position.x)
                                    : std::abs(corner[0].position.y - corner[3].position.y);
    lengths[static_cast<size_t>(glyph)] = length;
    run += length;
  }
  float edge = RunStart(direction, text->alignment, text->transform().rect().size(), run);
  for (int glyph = 0; glyph < glyphs; ++glyph) {
    engine::UIVertex* corner = &mesh.vertices[static_cast<size_t>(glyph) * 4];
    const float step = lengths[static_cast<size_t>(glyph)] + spacing;
    if (horizontal) {
      // Corner 0 lies on the left and the top edge, so the shift that brings it to `edge` places
      // the whole quad without changing its size.
      const float shift = edge - corner[0].position.x;
      for (int at = 0; at < 4; ++at) corner[at].position.x += shift;
      edge += step;
    } else {
      const float shift = edge - corner[0].position.y;
      for (int at = 0; at < 4; ++at) corner[at].position.y += shift;
      edge -= step;
    }
  }
}

void UIVariantText::Refresh() { RebuildByReactivating(*this); }

void UIVariantText::SetStartSize(float value) {
  startSize = value;
  Refresh();
}

void UIVariantText::SetEndSize(float value) {
  endSize = value;
  Refresh();
}

void UIVariantText::SetSpacing(float value) {
  spacing = value;
  Refresh();
}

void UIVariantText::OnCreate() {
  // A curve without keys gets the factor 1 at both ends, so curve mode keeps the glyphs' sizes
  // until a curve is set.
  if (curve.length() == 0) curve = engine::AnimationCurve({{0, 1, 0, 0}, {1, 1, 0, 0}});
}

}  // namespace shell
