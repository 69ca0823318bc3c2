/*
 * Collects quads into shared vertex and index arrays and groups neighbouring ones into batches, so
 * that a renderer can draw each batch in one call.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::AddQuads(std::span<const DrawVertex> quads, const std::shared_ptr<const Texture>& texture,
                        uint64_t revision, const std::optional<Rect>& clip) {
  const size_t quadCount = quads.size() / 4;
  if (quadCount == 0) return;
  // Only the last batch can grow: joining an earlier one would move these quads beneath what was
  // added since.
  if (_batches.empty() || _batches.back().texture != texture || _batches.back().revision != revision ||
      _batches.back().clip != clip) {
    _batches.push_back({texture, revision, clip, static_cast<uint32_t>(_indices.size()), 0});
  }
  for (size_t quad = 0; quad < quadCount; ++quad) {
    // Indices count from the start of the whole list: the second quad gives 4, 5, 6, 6, 7, 4.
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), quads.begin() + quad * 4, quads.begin() + quad * 4 + 4);
    for (const int corner : {0, 1, 2, 2, 3, 0}) _indices.push_back(first + corner);
  }
  _batches.back().indexCount += static_cast<uint32_t>(quadCount * 6);
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

}  // namespace engine
