// What a component implements to hear that its object's colliders began to touch others. The physics tells every
// running component of the object that implements the interface, once when a contact begins; it says nothing while
// the contact lasts or when it ends.
#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ContactPoint2D {
  Vector2 point{0, 0};
  Vector2 normal{0, 0};  // Points from the other collider towards the one that hears of the contact.
  float separation = 0;  // Negative while they overlap.
};

// A contact between two solid (not trigger) flat colliders, as the one that hears of it sees it.
struct Collision2D {
  SceneObject* sceneObject() const { return collider ? &collider->sceneObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
  int contactCount() const { return static_cast<int>(contacts.size()); }

  Handle<Collider2D> collider;       // The other one.
  Handle<Collider2D> otherCollider;  // The one that hears of it.
  std::vector<ContactPoint2D> contacts;
};

// A contact in space between two colliders of which at least one is a trigger; `other` is the far side's collider.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
};

class Trigger2DHandler {
 public:
  virtual ~Trigger2DHandler() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

class Collision2DHandler {
 public:
  virtual ~Collision2DHandler() = default;
  virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

}  // namespace engine
