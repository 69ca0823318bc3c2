// A ray, and what a ray cast into the colliders answers: the nearest collider that it enters, where and how far away.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct Ray {
  Ray() = default;
  // The direction is made a unit vector; a zero one stays zero, and such a ray hits nothing.
  Ray(Vector3 origin, Vector3 direction);

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
};

struct RaycastHit {
  SceneObject* sceneObject() const { return collider ? &collider->sceneObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }

  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // The outward normal of the surface at the point.
  float distance = 0;       // From the ray's origin.
  Handle<Collider> collider;
};

// Whether a ray may hit triggers: as `Physics::queriesHitTriggers` says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
