// The shapes that rays and contacts find on scene objects. A collider takes its place, turn and scale from its
// object's transform on every fixed step and ray; nothing moves it. The object's layer is what layer masks select.
// A trigger reports contacts as trigger contacts.
#pragma once

#include "engine/physics/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
 public:
  virtual shapes::Solid WorldShape() const = 0;

  bool isTrigger = false;
  Vector3 center{0, 0, 0};  // In the object's space.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider final : public Collider {
 public:
  shapes::Solid WorldShape() const override;

  Vector3 size{1, 1, 1};  // In the object's space.
};

// A scale that differs between the axes takes the largest for the radius.
class SphereCollider final : public Collider {
 public:
  shapes::Solid WorldShape() const override;

  float radius = 0.5F;
};

// Lies in the x-y plane of the world, whatever the depths of the objects.
class Collider2D : public Component {
 public:
  virtual shapes::Flat WorldShape() const = 0;

  bool isTrigger = false;
  Vector2 offset{0, 0};  // In the object's space.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D final : public Collider2D {
 public:
  shapes::Flat WorldShape() const override;

  Vector2 size{1, 1};
};

class CircleCollider2D final : public Collider2D {
 public:
  shapes::Flat WorldShape() const override;

  float radius = 0.5F;
};

}  // namespace engine
