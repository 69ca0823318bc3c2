// Colliders as the contact and ray tests see them: in world space, boxes as a centre, three (or two) unit axes and the
// half lengths along them.
#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/scene/geometry.h"

namespace engine::shapes {

struct Box {
  Vector3 center{0, 0, 0};
  std::array<Vector3, 3> axes{Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
  Vector3 half{0, 0, 0};
};

struct Sphere {
  Vector3 center{0, 0, 0};
  float radius = 0;
};

using Solid = std::variant<Box, Sphere>;

// In the x-y plane.
struct Rectangle {
  Vector2 center{0, 0};
  std::array<Vector2, 2> axes{Vector2(1, 0), Vector2(0, 1)};
  Vector2 half{0, 0};
};

struct Circle {
  Vector2 center{0, 0};
  float radius = 0;
};

using Flat = std::variant<Rectangle, Circle>;

// The radius of a sphere about the shape's centre that holds all of it, for a quick rejection.
float Reach(const Solid& solid);
float Reach(const Flat& flat);
Vector3 CenterOf(const Solid& solid);
Vector2 CenterOf(const Flat& flat);

// Touching counts as overlapping.
bool Overlap(const Solid& a, const Solid& b);

// How two flat shapes overlap: `normal` is a unit vector that points from `a` towards `b`, `depth` how far `b` would
// have to move along it to come free, and `point` lies where they meet.
struct FlatContact {
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float depth = 0;
};

std::optional<FlatContact> Overlap(const Flat& a, const Flat& b);

// Where a ray from outside the shape enters it: the distance along the unit `direction` and the surface's outward
// normal there. A ray that starts inside the shape does not hit it.
struct Entry {
  float distance = 0;
  Vector3 normal{0, 0, 0};
};

std::optional<Entry> Enter(const Solid& solid, Vector3 origin, Vector3 direction);

}  // namespace engine::shapes
