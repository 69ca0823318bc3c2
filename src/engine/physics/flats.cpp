// The shapes of the two-dimensional colliders: overlap with the contact's normal, depth and point.
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/physics/shapes.h"

namespace engine::shapes {
namespace {

using Contact = std::optional<FlatContact>;

Contact Flipped(Contact contact) {
  if (contact) contact->normal = -contact->normal;
  return contact;
}

std::array<Vector2, 4> Corners(const Rectangle& box) {
  const Vector2 x = box.axes[0] * box.half.x;
  const Vector2 y = box.axes[1] * box.half.y;
  return {box.center - x - y, box.center + x - y, box.center + x + y, box.center - x + y};
}

float ProjectedRadius(const Rectangle& box, Vector2 axis) {
  return box.half.x * std::abs(glm::dot(box.axes[0], axis)) + box.half.y * std::abs(glm::dot(box.axes[1], axis));
}

// The middle of the corners of `box` that reach furthest along `direction`: one corner, or the middle of an edge.
Vector2 Deepest(const Rectangle& box, Vector2 direction) {
  const std::array<Vector2, 4> corners = Corners(box);
  float most = -std::numeric_limits<float>::infinity();
  for (const Vector2 corner : corners) most = std::max(most, glm::dot(corner, direction));
  Vector2 sum{0, 0};
  int count = 0;
  for (const Vector2 corner : corners) {
    if (glm::dot(corner, direction) < most - 1e-4F * (1 + std::abs(most))) continue;
    sum += corner;
    ++count;
  }
  return sum / static_cast<float>(count);
}

Contact Overlap(const Circle& a, const Circle& b) {
  const Vector2 gap = b.center - a.center;
  const float distance = glm::length(gap);
  if (distance > a.radius + b.radius) return std::nullopt;
  const Vector2 normal = distance > 0 ? gap / distance : Vector2(0, 1);
  const float depth = a.radius + b.radius - distance;
  return FlatContact{a.center + normal * (a.radius - depth / 2), normal, depth};
}

Contact Overlap(const Rectangle& box, const Circle& circle) {
  const Vector2 offset = circle.center - box.center;
  const Vector2 local{glm::dot(offset, box.axes[0]), glm::dot(offset, box.axes[1])};
  const Vector2 clamped = glm::clamp(local, -box.half, box.half);
  if (clamped != local) {
    const Vector2 closest = box.center + box.axes[0] * clamped.x + box.axes[1] * clamped.y;
    const Vector2 gap = circle.center - closest;
    const float distance = glm::length(gap);
    if (distance > circle.radius) return std::nullopt;
    return FlatContact{closest, gap / distance, circle.radius - distance};
  }
  // The centre is inside: the circle leaves through the nearest side.
  const int axis = box.half.x - std::abs(local.x) <= box.half.y - std::abs(local.y) ? 0 : 1;
  const float toSide = box.half[axis] - std::abs(local[axis]);
  const Vector2 normal = box.axes[axis] * (local[axis] < 0 ? -1.0F : 1.0F);
  return FlatContact{circle.center + normal * toSide, normal, toSide + circle.radius};
}

Contact Overlap(const Circle& circle, const Rectangle& box) { return Flipped(Overlap(box, circle)); }

Contact Overlap(const Rectangle& a, const Rectangle& b) {
  FlatContact best{{0, 0}, {0, 0}, std::numeric_limits<float>::infinity()};
  bool onA = true;
  const Vector2 gap = b.center - a.center;
  for (const Rectangle* owner : {&a, &b}) {
    for (const Vector2 axis : owner->axes) {
      const float distance = glm::dot(gap, axis);
      const float depth = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::abs(distance);
      if (depth < 0) return std::nullopt;
      // Near ties go to the earlier axis, so that parallel sides give the same answer every time.
      if (depth < best.depth - 1e-5F * (1 + std::abs(depth))) {
        best = {{0, 0}, distance < 0 ? -axis : axis, depth};
        onA = owner == &a;
      }
    }
  }
  // The side that the normal comes from belongs to one box; the other box's deepest corners meet it.
  best.point = onA ? Deepest(b, -best.normal) : Deepest(a, best.normal);
  return best;
}

}  // namespace

float Reach(const Flat& flat) {
  if (const auto* circle = std::get_if<Circle>(&flat)) return circle->radius;
  return glm::length(std::get<Rectangle>(flat).half);
}

Vector2 CenterOf(const Flat& flat) {
  return std::visit([](const auto& shape) { return shape.center; }, flat);
}

std::optional<FlatContact> Overlap(const Flat& a, const Flat& b) {
  return std::visit([](const auto& first, const auto& second) { return Overlap(first, second); }, a, b);
}

}  // namespace engine::shapes
