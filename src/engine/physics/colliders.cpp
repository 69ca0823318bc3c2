/*
 * Turns colliders on scene objects into world-space shapes for the physics, which knows a collider
 * from `OnEnable` until `OnDisable`. `WorldShape` works from the object's current matrix and
 * stores nothing, so a moved object needs no notice. Flat shapes are projected onto the x-y plane
 * by dropping z.
 */
#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// A column of the world matrix: the direction of a local axis, and how much that axis is stretched.
struct Axis {
  Vector3 direction;
  float scale;
};

// A column (0, 3, 0) gives direction (0, 1, 0) and scale 3. A column of zero length would divide
// by zero, so it takes the matching world axis with scale 0.
Axis AxisOf(const glm::mat4& matrix, int axis) {
  const Vector3 column = matrix[axis];
  const float scale = glm::length(column);
  return {scale > 0 ? column / scale : Vector3(glm::mat4(1)[axis]), scale};
}

float LargestScale(const glm::mat4& matrix) {
  float largest = 0;
  for (int axis = 0; axis < 3; ++axis) largest = std::max(largest, AxisOf(matrix, axis).scale);
  return largest;
}

Vector2 Flat(Vector3 point) { return {point.x, point.y}; }

// A direction along z has no length in the plane and comes back as zero, which
// `BoxCollider2D::WorldShape` tests for.
Vector2 FlatDirection(Vector3 direction) {
  const Vector2 flat = Flat(direction);
  const float length = glm::length(flat);
  return length > 0 ? flat / length : flat;
}

}  // namespace

void Collider::OnEnable() { Slot<Physics>().Add(*this); }
void Collider::OnDisable() { Slot<Physics>().Remove(*this); }

shapes::Solid BoxCollider::WorldShape() const {
  const glm::mat4 matrix = transform().localToWorld();
  shapes::Box box;
  box.center = matrix * glm::vec4(center, 1);
  for (int axis = 0; axis < 3; ++axis) {
    const Axis world = AxisOf(matrix, axis);
    box.axes[axis] = world.direction;
    // A size of 2 under scale 3 gives a half extent of 3. `abs` keeps the extent from going
    // negative when the size is.
    box.half[axis] = std::abs(size[axis]) * world.scale / 2;
  }
  return box;
}

shapes::Solid SphereCollider::WorldShape() const {
  const glm::mat4 matrix = transform().localToWorld();
  return shapes::Sphere{matrix * glm::vec4(center, 1), std::abs(radius) * LargestScale(matrix)};
}

void Collider2D::OnEnable() { Slot<Physics>().Add(*this); }
void Collider2D::OnDisable() { Slot<Physics>().Remove(*this); }

shapes::Flat BoxCollider2D::WorldShape() const {
  const glm::mat4 matrix = transform().localToWorld();
  shapes::Rectangle box;
  box.center = Flat(matrix * glm::vec4(offset, 0, 1));
  for (int axis = 0; axis < 2; ++axis) {
    const Vector3 column = matrix[axis];
    box.axes[axis] = FlatDirection(column);
    // The flattened column sets the extent, so a turn narrows the box: width 2 turned 60 degrees
    // about y gives a half extent of 0.5.
    box.half[axis] = std::abs(size[axis]) * glm::length(Flat(column)) / 2;
  }
  // A turn about x or y can leave the second axis without a direction of its own in the plane.
  if (box.axes[1] == Vector2(0, 0)) box.axes[1] = {-box.axes[0].y, box.axes[0].x};
  // The replaced axis already has a half extent of 0, so the box becomes a line. It still needs a
  // direction at right angles to the other: (0, 1) gives (1, 0).
  if (box.axes[0] == Vector2(0, 0)) box.axes[0] = {box.axes[1].y, -box.axes[1].x};
  return box;
}

shapes::Flat CircleCollider2D::WorldShape() const {
  const glm::mat4 matrix = transform().localToWorld();
  // The circle stays round under uneven scale: radius 0.5 with x and y scales of 2 and 3 becomes
  // 1.5. The z scale plays no part.
  const float scale = std::max(glm::length(Flat(matrix[0])), glm::length(Flat(matrix[1])));
  return shapes::Circle{Flat(matrix * glm::vec4(offset, 0, 1)), std::abs(radius) * scale};
}

}  // namespace engine
