// Points, rectangles and colours. The y axis points up.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

// Plain values for places and colours, where a rectangle is its lower left corner and a size.
struct Rect {
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return min() + size() / 2.0F; }
  bool Contains(Vector2 point) const {
    // The right and top edges are outside: with x 0 and width 10, 0 is in and 10 is not. A width
    // of 0 contains nothing.
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// Each channel from 0 to 1.
struct Color {
  bool operator==(const Color&) const = default;

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

}  // namespace engine
