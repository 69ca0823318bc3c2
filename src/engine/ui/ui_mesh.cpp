/*
 * Expands a mesh's quads into six-vertex triangle lists and folds such lists back into four-corner
 * quads.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

std::vector<UIVertex> UIMesh::ToTriangleStream() const {
  std::vector<UIVertex> stream;
  stream.reserve(static_cast<size_t>(quadCount()) * 6);
  for (size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    for (const size_t corner : {0, 1, 2, 2, 3, 0}) stream.push_back(vertices[first + corner]);
  }
  return stream;
}

void UIMesh::FromTriangleStream(const std::vector<UIVertex>& stream) {
  vertices.clear();
  // A tail of fewer than six vertices is dropped: 13 vertices give two quads.
  for (size_t first = 0; first + 6 <= stream.size(); first += 6) {
    AddQuad(stream[first], stream[first + 1], stream[first + 2], stream[first + 4]);
  }
}

}  // namespace engine
