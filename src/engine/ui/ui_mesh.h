// The vertices that a UI graphic draws, in the local space of its rectangle: four a quad, clockwise from the top
// left (top left, top right, bottom right, bottom left), each quad drawn as the triangles 0, 1, 2 and 2, 3, 0. Text
// gives one quad a character. A mesh effect may move, colour or add vertices before they are drawn.
#pragma once

#include <vector>

#include "engine/scene/geometry.h"
#include "reflect/object.h"

namespace engine {

struct UIVertex {
  Vector3 position{0, 0, 0};
  Color color;
  Vector2 uv{0, 0};  // From the texture's bottom left.
};

class UIMesh final : public reflect::Object {
 public:
  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int quadCount() const { return vertexCount() / 4; }

  // Corners clockwise from the top left.
  void AddQuad(const UIVertex& topLeft, const UIVertex& topRight, const UIVertex& bottomRight,
               const UIVertex& bottomLeft) {
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, bottomLeft});
  }

  // The same vertices as a list of triangles, six a quad, and back: what a stream position changes goes to its quad
  // corner (positions 3 and 5 repeat corners 2 and 0).
  std::vector<UIVertex> ToTriangleStream() const;
  void FromTriangleStream(const std::vector<UIVertex>& stream);

  std::vector<UIVertex> vertices;
};

}  // namespace engine
