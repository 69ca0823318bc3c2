/*
 * Shifts the corners of a text mesh glyph by glyph, taking four vertices as one glyph and the
 * first glyph's size as the measure for all. Setting a field moves nothing by itself; Refresh has
 * the mesh built anew.
 */
#include "shell/ui/italic_text.h"

#include <cmath>

#include "shell/ui/text_rebuild.h"

namespace shell {

void UIItalicText::ModifyMesh(engine::UIMesh& mesh) {
  if (!isRunning() || mesh.vertexCount() < 4) return;
  std::vector<engine::UIVertex>& vertices = mesh.vertices;
  const float width = std::abs(vertices[0].position.x - vertices[1].position.x);
  const float height = std::abs(vertices[0].position.y - vertices[3].position.y);
  const int glyphs = mesh.quadCount();
  // Half the glyph count, rounded down: 5 glyphs give 20 / 8 = 2, so with vertical 1 and height 20
  // the rises are -8, -4, 0, 4 and 8.
  const int middle = mesh.vertexCount() / 8;
  const float slantX = width * italicX;
  const float slantY = height * italicY;
  for (int glyph = 0; glyph < glyphs; ++glyph) {
    const float rise = vertical * height / static_cast<float>(glyphs) * static_cast<float>(glyph - middle);
    engine::UIVertex* corner = &vertices[static_cast<size_t>(glyph) * 4];
    corner[0].position += engine::Vector3(slantX, rise - slantY, 0);
    corner[1].position += engine::Vector3(slantX, rise + slantY, 0);
    corner[2].position += engine::Vector3(-slantX, rise + slantY, 0);
    corner[3].position += engine::Vector3(-slantX, rise - slantY, 0);
  }
}

void UIItalicText::Refresh() { RebuildByReactivating(*this); }

}  // namespace shell
