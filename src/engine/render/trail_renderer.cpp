/*
 * Turns the places an object has passed into a strip of quads whose width and colour blend along
 * it. `LateUpdate` appends to `_points`, oldest first, and `Forget` drops the expired ones.
 * `Paint` walks the list from its newest end and builds a quad for each pair of neighbours that
 * lie apart.
 */
#include "engine/render/trail_renderer.h"

#include <glm/geometric.hpp>

#include "base/error.h"
#include "engine/scene/transform.h"
#include "engine/system/time.h"

namespace engine {
namespace {

Color Mix(Color from, Color to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) throw base::Error("A trail has no position " + std::to_string(index));
  return _points[static_cast<size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
  const Vector3 here = transform().position();
  // The empty test must come first, as `back()` needs an element.
  if (emitting && (_points.empty() || glm::distance(_points.back().position, here) >= minVertexDistance)) {
    _points.push_back({here, Time::time()});
  }
  Forget();
}

void TrailRenderer::Forget() {
  const double now = Time::time();
  // With `time` 5 at second 12, a place noted at 7 stays (5 > 5 is false) and one noted at 6 goes.
  std::erase_if(_points, [&](const Point& point) { return now - point.noted > time; });
}

void TrailRenderer::Paint(DrawList& list) {
  Forget();
  if (_points.size() < 2) return;
  const std::shared_ptr<Material> drawn = sharedMaterial();
  const std::shared_ptr<Texture> texture = drawn ? drawn->GetTexture(Material::kMainTexture) : nullptr;
  const float count = static_cast<float>(_points.size() - 1);
  // Shares run from the head (the newest place, 0) to the tail (1).
  const auto side = [&](size_t index, Vector2 across, float sign) {
    // Three points give index 2 share 0, index 1 share 0.5 and index 0 share 1. The early return
    // for fewer than two points keeps `count` above zero.
    const float share = static_cast<float>(_points.size() - 1 - index) / count;
    const float half = (startWidth + (endWidth - startWidth) * share) / 2;
    return DrawVertex{Vector2(_points[index].position) + across * half * sign,
                      Mix(startColor, endColor, share),
                      {share, sign > 0 ? 1.0F : 0.0F}};
  };
  std::vector<DrawVertex> quads;
  for (size_t index = _points.size() - 1; index > 0; --index) {
    const Vector2 along = Vector2(_points[index - 1].position - _points[index].position);
    // Places that differ in depth alone coincide in 2D and would divide by zero below.
    if (glm::length(along) == 0) continue;
    const Vector2 across = Vector2(-along.y, along.x) / glm::length(along);
    quads.insert(quads.end(), {side(index, across, 1), side(index - 1, across, 1), side(index - 1, across, -1),
                               side(index, across, -1)});
  }
  list.AddQuads(quads, texture, 0, std::nullopt);
}

}  // namespace engine
