// What a frame draws: triangles in screen pixels from the bottom left corner, in batches that share a texture and a
// clipping rectangle. Texture coordinates run from (0, 0) at the texture's bottom left to (1, 1).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

struct DrawBatch {
  std::shared_ptr<const Texture> texture;  // Null draws plain colour.
  uint64_t revision = 0;                   // A texture that changes in place says so by a new revision.
  std::optional<Rect> clip;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class DrawList {
 public:
  // Four vertices a quad, clockwise from the top left: each quad becomes the triangles 0, 1, 2 and 2, 3, 0.
  void AddQuads(std::span<const DrawVertex> quads, const std::shared_ptr<const Texture>& texture, uint64_t revision,
                const std::optional<Rect>& clip);
  void Clear();

  const std::vector<DrawVertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }
  const std::vector<DrawBatch>& batches() const { return _batches; }

 private:
  std::vector<DrawVertex> _vertices;
  std::vector<int> _indices;
  std::vector<DrawBatch> _batches;
};

}  // namespace engine
