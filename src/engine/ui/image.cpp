/*
 * Turns a sprite, or a plain colour, into quads. The drawn area and the sprite's texture
 * coordinates are worked out first, then cut together by the fill, so a partial image is cropped
 * and not squeezed. Straight fills and full images end as one quad, while a partial radial fill
 * becomes a fan of quads around the centre. The fields are public, so changes are noticed by
 * comparing a snapshot of them with the one kept from the last check.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Where a point of `area` falls in the sprite's texture coordinates.
Vector2 UvAt(const Rect& area, const Rect& uv, Vector2 point) {
  // The floor on the size avoids dividing by zero when the area is flat.
  const Vector2 share = (point - area.min()) / glm::max(area.size(), Vector2(1e-6F));
  return uv.min() + share * uv.size();
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  transform().SetSize(sprite->rect().size());
}

std::shared_ptr<const Texture> Image::mainTexture() const { return sprite ? sprite->texture() : nullptr; }

float Image::preferredWidth() const { return sprite ? sprite->rect().width : 0; }

float Image::preferredHeight() const { return sprite ? sprite->rect().height : 0; }

// Remembers the new look as it reports it, so a change is reported once and the caller has to act
// on it.
bool Image::MeshInputsChanged() {
  const Look look = CurrentLook();
  if (look == _built) return false;
  _built = look;
  return true;
}

// Shrinks the longer side to the sprite's aspect and shares the spare room by the pivot. A 50 by
// 50 sprite in a 200 by 100 rectangle is drawn 100 wide, moved right by 50 when the pivot is 0.5.
Rect Image::DrawnRect() const {
  Rect area = transform().rect();
  if (!preserveAspect || !sprite || sprite->rect().width <= 0 || sprite->rect().height <= 0) return area;
  const float aspect = sprite->rect().width / sprite->rect().height;
  if (area.width / std::max(area.height, 1e-6F) > aspect) {
    const float width = area.height * aspect;
    area.x += (area.width - width) * transform().pivot.x;
    area.width = width;
  } else {
    const float height = area.width / aspect;
    area.y += (area.height - height) * transform().pivot.y;
    area.height = height;
  }
  return area;
}

Rect Image::SpriteUv() const {
  if (!sprite || !sprite->texture()) return {0, 0, 1, 1};
  const Vector2 size(static_cast<float>(sprite->texture()->width()), static_cast<float>(sprite->texture()->height()));
  const Rect& pixels = sprite->rect();
  return {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

void Image::PopulateMesh(UIMesh& mesh) {
  Rect area = DrawnRect();
  Rect uv = SpriteUv();
  const float amount = std::clamp(fillAmount, 0.0F, 1.0F);
  if (type == ImageType::Filled) {
    if (amount <= 0) return;
    // A full turn needs no fan and falls through to the plain quad at the end.
    if (fillMethod == FillMethod::Radial360 && amount < 1) return AddRadial(mesh, area, uv, amount);
    if (fillMethod != FillMethod::Radial360) {
      const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
      const bool fromEnd = fillOrigin == 1;
      // The same share is cut from the area and the texture. At an amount of 0.25 a width of 200
      // loses 150; filling from the end then moves the left edge right by those 150.
      const float areaCut = (axis == 0 ? area.width : area.height) * (1 - amount);
      const float uvCut = (axis == 0 ? uv.width : uv.height) * (1 - amount);
      if (axis == 0) {
        area.width -= areaCut;
        uv.width -= uvCut;
        if (fromEnd) {
          area.x += areaCut;
          uv.x += uvCut;
        }
      } else {
        area.height -= areaCut;
        uv.height -= uvCut;
        if (fromEnd) {
          area.y += areaCut;
          uv.y += uvCut;
        }
      }
    }
  }
  const auto corner = [&](float x, float y, float u, float v) { return UIVertex{{x, y, 0}, color, {u, v}}; };
  mesh.AddQuad(corner(area.x, area.max().y, uv.x, uv.max().y),
               corner(area.max().x, area.max().y, uv.max().x, uv.max().y),
               corner(area.max().x, area.y, uv.max().x, uv.y), corner(area.x, area.y, uv.x, uv.y));
}

// Collects rim points as pairs of distance along the sweep and position: both ends, plus the
// corners passed between them. For a square filled a quarter clockwise from the top, these are the
// top middle at 0, the upper right corner at 45 degrees and the right middle at 90, which make one
// quad.
void Image::AddRadial(UIMesh& mesh, const Rect& area, const Rect& uv, float amount) const {
  // A fan from the centre along the edge, from the origin's direction through the filled share of a turn.
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  static constexpr float kOrigins[] = {-0.25F, 0, 0.25F, 0.5F};  // Bottom, right, top, left, in turns.
  const float start = kOrigins[std::clamp(fillOrigin, 0, 3)] * kTurn;
  // Angles grow anticlockwise, so a clockwise fill sweeps negatively.
  const float sweep = amount * kTurn * (fillClockwise ? -1.0F : 1.0F);
  const Vector2 center = area.center();
  const Vector2 half = area.size() / 2.0F;
  const auto edgeAt = [&](float angle) {
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // The ray stops at whichever side it meets first; a direction almost parallel to a pair of
    // sides never meets them, hence infinity.
    const float reach = std::min(std::abs(direction.x) > 1e-6F ? half.x / std::abs(direction.x) : INFINITY,
                                 std::abs(direction.y) > 1e-6F ? half.y / std::abs(direction.y) : INFINITY);
    return center + direction * reach;
  };
  std::vector<std::pair<float, Vector2>> rim = {{0, edgeAt(start)}, {std::abs(sweep), edgeAt(start + sweep)}};
  for (const Vector2 sign : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
    const float angle = std::atan2(sign.y * half.y, sign.x * half.x);
    // How far along the sweep the corner lies.
    float along = (angle - start) * (fillClockwise ? -1.0F : 1.0F);
    // Wraps into one turn from zero, so a corner at -90 degrees counts as 270 along.
    along -= kTurn * std::floor(along / kTurn);
    // Strict bounds, since a corner lying exactly on either end is already in the rim.
    if (along > 0 && along < std::abs(sweep)) rim.emplace_back(along, center + sign * half);
  }
  // Corners were appended after both ends; the fan needs them in sweep order.
  std::ranges::sort(rim, {}, &std::pair<float, Vector2>::first);
  // Two slices of the fan make a quad; a slice left over is split at its rim's midpoint, so that no triangle is
  // degenerate.
  const auto vertex = [&](Vector2 point) { return UIVertex{{point, 0}, color, UvAt(area, uv, point)}; };
  size_t index = 0;
  // Steps by two because neighbouring quads share a rim point.
  for (; index + 2 < rim.size(); index += 2) {
    mesh.AddQuad(vertex(center), vertex(rim[index].second), vertex(rim[index + 1].second),
                 vertex(rim[index + 2].second));
  }
  if (index + 1 < rim.size()) {
    const Vector2 from = rim[index].second;
    const Vector2 to = rim[index + 1].second;
    mesh.AddQuad(vertex(center), vertex(from), vertex((from + to) / 2.0F), vertex(to));
  }
}

}  // namespace engine
