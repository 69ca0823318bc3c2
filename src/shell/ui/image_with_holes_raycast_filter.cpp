/*
 * Decides for a screen point whether the overlay catches it, by working out the mask value there.
 * A test refreshes mode and holes from the material while _syncFromMaterial holds, turns the point
 * into local coordinates and has InHole combine the values of two holes. SetMaskMode and
 * SetHoleParams switch the refresh off, and from then on the stored values count.
 */
#include "shell/ui/image_with_holes_raycast_filter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace shell {

using engine::Vector2;
using engine::Vector4;
using Mode = ImageWithHolesMaskMode;

bool ImageWithHolesRaycastFilter::IsRaycastLocationValid(Vector2 screenPoint) const {
  const engine::Transform* rect = _rect ? _rect.get() : &transform();
  if (_syncFromMaterial) RefreshFromMaterial();
  if (_maskMode == Mode::None) return true;
  const std::optional<Vector2> local = engine::ScreenPointToLocalPoint(*rect, screenPoint);
  // A point without a local position counts as outside the holes and is caught.
  return !local || !InHole(*local);
}

void ImageWithHolesRaycastFilter::SetMaskMode(Mode mode) {
  // The hole values last read or set stay in force under the new mode.
  _syncFromMaterial = false;
  _maskMode = mode;
}

void ImageWithHolesRaycastFilter::SetHoleParams(Vector4 center, Vector4 rectangleSize, float transitionRange) {
  _syncFromMaterial = false;
  _center = center;
  _rectangleSize = rectangleSize;
  _transitionRange = transitionRange;
}

void ImageWithHolesRaycastFilter::RefreshFromMaterial() const {
  if (!_syncFromMaterial || !_image) return;
  const std::shared_ptr<engine::Material>& material = _image->material();
  // Without a material there is no hole and everything is caught; a property that the material
  // lacks, in contrast, keeps its last value.
  if (!material) {
    _maskMode = Mode::None;
    return;
  }
  _maskMode = ResolveMaskMode(*material);
  if (material->HasProperty(kCenter)) _center = material->GetVector(kCenter);
  if (material->HasProperty(kRectangleSize)) _rectangleSize = material->GetVector(kRectangleSize);
  if (material->HasProperty(kTransitionRange)) _transitionRange = material->GetFloat(kTransitionRange);
}

Mode ImageWithHolesRaycastFilter::ResolveMaskMode(const engine::Material& material) {
  // Keywords outrank the _MaskMode number, and the first enabled one in this order wins.
  if (material.IsKeywordEnabled("_MASKMODE_RECTANGLE")) return Mode::Rectangle;
  if (material.IsKeywordEnabled("_MASKMODE_ROUND_RECT")) return Mode::RoundRect;
  if (material.IsKeywordEnabled("_MASKMODE_NULL")) return Mode::None;
  if (material.IsKeywordEnabled("_MASKMODE_ROUND")) return Mode::Round;
  if (!material.HasProperty("_MaskMode")) return Mode::Round;
  // Halves go to the even neighbour, as the shader's rounding does.
  const float number = std::nearbyint(material.GetFloat("_MaskMode"));
  // 2.5 becomes 2, RoundRect; 3.6 becomes 4, which is no mode, so Round.
  return number >= 0 && number <= 3 ? static_cast<Mode>(static_cast<int>(number)) : Mode::Round;
}

float ImageWithHolesRaycastFilter::DrawCircleFactor(Vector2 point, Vector2 center, float radius, float edge) {
  if (radius <= 0) return 1;
  const float distance = glm::length(point - center);
  // With radius 50 and edge 10, a distance of 39 gives 0, 45 gives 0.5 and 51 gives 1. The
  // division needs an edge above 0, which InHole ensures with its minimum.
  if (distance < radius - edge) return 0;
  if (distance <= radius) return (distance - (radius - edge)) / edge;
  return 1;
}

float ImageWithHolesRaycastFilter::DrawRectFactor(Vector2 point, Vector4 rect, float edge) {
  if (rect.z <= 0 && rect.w <= 0) return 1;
  // From 0 where the edge begins inside the rectangle to 1 at its side; 1 beyond it.
  const auto ramp = [edge](float distance, float half) {
    if (distance > half) return 1.0F;
    if (edge <= 0) return 0.0F;
    return std::max((distance - (half - edge)) / edge, 0.0F);
  };
  // The larger ramp wins, so a point must be inside on both axes: around (0, 0), half sizes 50 and
  // 30 with edge 10 give 0.5 at (45, 0) and 1 at (0, 31).
  return std::max(ramp(std::abs(point.x - rect.x), rect.z), ramp(std::abs(point.y - rect.y), rect.w));
}

float ImageWithHolesRaycastFilter::DrawRoundRectFactor(Vector2 point, Vector4 rect, float radius) {
  const float cx = rect.x;
  const float cy = rect.y;
  const float hw = rect.z / 2;
  const float hh = rect.w / 2;
  if (hw <= 0 && hh <= 0) return 1;
  if (radius <= 0) return DrawRectFactor(point, {cx, cy, hw, hh}, 0) <= HoleEpsilon ? 0 : 1;
  const float r = radius;
  // Two crossed bands and four corner circles make the shape. For width 100, height 60 and radius
  // 10, the bands reach 60 by 30 and 70 by 20 from the centre, and the circles are centred 60
  // across and 20 up or down.
  const bool inBands = InsideAxisAlignedRect(point, {cx - hw - r, cy - hh}, {cx + hw + r, cy + hh}) ||
                       InsideAxisAlignedRect(point, {cx - hw - 2 * r, cy - hh + r}, {cx + hw + 2 * r, cy + hh - r});
  if (inBands) return 0;
  for (const Vector2 corner : {Vector2(cx - hw - r, cy + hh - r), Vector2(cx - hw - r, cy - hh + r),
                               Vector2(cx + hw + r, cy + hh - r), Vector2(cx + hw + r, cy - hh + r)}) {
    if (glm::length(point - corner) < r) return 0;
  }
  return 1;
}

bool ImageWithHolesRaycastFilter::InsideAxisAlignedRect(Vector2 point, Vector2 min, Vector2 max) {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

void ImageWithHolesRaycastFilter::OnCreate() {
  if (!_image) _image = sceneObject().GetComponent<engine::Image>();
  if (!_rect) _rect = &transform();
  RefreshFromMaterial();
}

void ImageWithHolesRaycastFilter::OnEnable() { RefreshFromMaterial(); }

bool ImageWithHolesRaycastFilter::InHole(Vector2 local) const {
  const float edge = std::max(_transitionRange, 0.00001F);
  float first = 1;
  float second = 1;
  switch (_maskMode) {
    case Mode::Round:
      // _center holds both centres, as x, y and z, w, and _rectangleSize the two radii; in the
      // other modes each vector is one whole rectangle.
      first = DrawCircleFactor(local, {_center.x, _center.y}, _rectangleSize.x, edge);
      second = DrawCircleFactor(local, {_center.z, _center.w}, _rectangleSize.y, edge);
      break;
    case Mode::Rectangle:
      first = DrawRectFactor(local, _center, edge);
      second = DrawRectFactor(local, _rectangleSize, edge);
      break;
    case Mode::RoundRect:
      // Here the transition range serves as the corner radius.
      first = DrawRoundRectFactor(local, _center, edge);
      second = DrawRoundRectFactor(local, _rectangleSize, edge);
      break;
    default:  // None, or a number that is no mode.
      return false;
  }
  // A single factor of 0 is enough, so either hole lets the pointer through, and an unused one, at
  // 1, changes nothing. A soft-edge value such as 0.5 is above the default threshold and is
  // caught.
  return first * second <= _holeAlphaThreshold;
}

}  // namespace shell
