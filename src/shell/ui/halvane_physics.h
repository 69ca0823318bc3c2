// The ray cast into the colliders in space in the argument forms that scripts use; each answers whether the ray hit
// and gives the hit as its second result. Whatever a form leaves out takes the engine's default: no distance limit,
// all layers, the engine's own trigger handling.
#pragma once

#include "engine/physics/physics.h"

namespace shell {

class HalvanePhysics {
 public:
  using Ray = engine::Ray;
  using RaycastHit = engine::RaycastHit;
  using Vector3 = engine::Vector3;
  using Triggers = engine::QueryTriggerInteraction;

  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      Triggers queryTriggerInteraction) {
    return engine::Physics::Raycast(Ray(origin, direction), hit, maxDistance, layerMask, queryTriggerInteraction);
  }
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return engine::Physics::Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
  }
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
    return engine::Physics::Raycast(Ray(origin, direction), hit, maxDistance);
  }
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit) {
    return engine::Physics::Raycast(Ray(origin, direction), hit);
  }
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return engine::Physics::Raycast(ray, hit, maxDistance, layerMask);
  }
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return engine::Physics::Raycast(ray, hit, maxDistance);
  }
  static bool Raycast(const Ray& ray, RaycastHit& hit) { return engine::Physics::Raycast(ray, hit); }
};

}  // namespace shell
