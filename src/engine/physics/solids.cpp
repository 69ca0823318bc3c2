// The shapes of the three-dimensional colliders: overlap by separating axes, and ray entry by slabs.
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/physics/shapes.h"

namespace engine::shapes {
namespace {

constexpr float kParallel = 1e-6F;

// Clamps the offset along each axis: with a half length of 1, an offset of 3 becomes 1 and one of
// 0.5 stays. A point inside the box is therefore its own closest point.
Vector3 ClosestPoint(const Box& box, Vector3 point) {
  const Vector3 offset = point - box.center;
  Vector3 closest = box.center;
  for (int axis = 0; axis < 3; ++axis) {
    closest += box.axes[axis] * std::clamp(glm::dot(offset, box.axes[axis]), -box.half[axis], box.half[axis]);
  }
  return closest;
}

float ProjectedRadius(const Box& box, Vector3 axis) {
  float radius = 0;
  for (int k = 0; k < 3; ++k) radius += box.half[k] * std::abs(glm::dot(box.axes[k], axis));
  return radius;
}

bool Separates(const Box& a, const Box& b, Vector3 axis) {
  const float length = glm::length(axis);
  if (length < kParallel) return false;  // A cross product of parallel edges says nothing.
  axis /= length;
  return std::abs(glm::dot(b.center - a.center, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
}

// Tries the three face axes of each box and the nine cross products of their edges; one axis with
// a gap proves the boxes apart.
bool Overlap(const Box& a, const Box& b) {
  for (int i = 0; i < 3; ++i) {
    if (Separates(a, b, a.axes[i]) || Separates(a, b, b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (Separates(a, b, glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

bool Overlap(const Box& box, const Sphere& sphere) {
  const Vector3 gap = sphere.center - ClosestPoint(box, sphere.center);
  return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

bool Overlap(const Sphere& a, const Sphere& b) {
  const Vector3 gap = b.center - a.center;
  return glm::dot(gap, gap) <= (a.radius + b.radius) * (a.radius + b.radius);
}

// Needed for the visit below: without this order of arguments the call would convert both to Solid
// and end up in the visiting overload again.
bool Overlap(const Sphere& sphere, const Box& box) { return Overlap(box, sphere); }

// Solves for the nearer crossing, which needs a unit direction. From (0, 0, -5) along +z at a unit
// sphere about the origin, `outside` is 24, `along` -5 and the discriminant 1, so the distance is
// 4.
std::optional<Entry> Enter(const Sphere& sphere, Vector3 origin, Vector3 direction) {
  const Vector3 offset = origin - sphere.center;
  const float outside = glm::dot(offset, offset) - sphere.radius * sphere.radius;
  if (outside <= 0) return std::nullopt;
  const float along = glm::dot(offset, direction);
  const float discriminant = along * along - outside;
  if (along >= 0 || discriminant < 0) return std::nullopt;
  const float distance = -along - std::sqrt(discriminant);
  const Vector3 normal = (offset + direction * distance) / std::max(sphere.radius, kParallel);
  return Entry{distance, glm::normalize(normal)};
}

// The ray is inside the box while it is inside all three slabs, so the latest entry and the
// earliest exit bound the hit.
std::optional<Entry> Enter(const Box& box, Vector3 origin, Vector3 direction) {
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  Vector3 normal{0, 0, 0};
  const Vector3 offset = origin - box.center;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = glm::dot(offset, box.axes[axis]);
    const float speed = glm::dot(direction, box.axes[axis]);
    // A ray along the slab never crosses its faces, so it is within it for good or not at all.
    if (std::abs(speed) < kParallel) {
      if (std::abs(start) > box.half[axis]) return std::nullopt;
      continue;
    }
    // With a half length of 1, a start of 5 and a speed of -1 these are 6 and 4, hence the swap.
    float enter = (-box.half[axis] - start) / speed;
    float leave = (box.half[axis] - start) / speed;
    if (enter > leave) std::swap(enter, leave);
    if (enter > near) {
      near = enter;
      normal = box.axes[axis] * (speed > 0 ? -1.0F : 1.0F);
    }
    far = std::min(far, leave);
    if (near > far) return std::nullopt;
  }
  if (near <= 0) return std::nullopt;  // Behind the origin, or the origin is inside.
  return Entry{near, normal};
}

}  // namespace

float Reach(const Solid& solid) {
  if (const auto* sphere = std::get_if<Sphere>(&solid)) return sphere->radius;
  return glm::length(std::get<Box>(solid).half);
}

Vector3 CenterOf(const Solid& solid) {
  return std::visit([](const auto& shape) { return shape.center; }, solid);
}

bool Overlap(const Solid& a, const Solid& b) {
  return std::visit([](const auto& first, const auto& second) { return Overlap(first, second); }, a, b);
}

std::optional<Entry> Enter(const Solid& solid, Vector3 origin, Vector3 direction) {
  return std::visit([&](const auto& shape) { return Enter(shape, origin, direction); }, solid);
}

}  // namespace engine::shapes
