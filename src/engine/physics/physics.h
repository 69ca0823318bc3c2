// The colliders of the running scene: ray casts into the three-dimensional ones, and, after every fixed step, the
// contacts that began since the step before. There are no bodies and no forces. It is a slot.
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/contact_handlers.h"
#include "engine/physics/ray.h"
#include "engine/system/slots.h"

namespace engine {

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  Physics();

  // The nearest collider on a selected layer whose surface the ray crosses within `maxDistance`; a ray that starts
  // inside a collider does not hit that one. On a miss `hit` is left blank.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimited, int layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Whether rays hit triggers when the caller leaves it to the engine. True at first.
  static bool queriesHitTriggers() { return Slot<Physics>()._queriesHitTriggers; }
  static void SetQueriesHitTriggers(bool hit) { Slot<Physics>()._queriesHitTriggers = hit; }

  // Colliders join while they run.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

  // Finds the contacts that began and tells their objects. The frame does it after every fixed step.
  void Step();

 private:
  // The two colliders of a contact, the earlier to join first.
  template <class C>
  struct Pair {
    bool operator==(const Pair&) const = default;
    C* first;
    C* second;
  };

  void StepSolids();
  void StepFlats();

  std::vector<Collider*> _solids;
  std::vector<Collider2D*> _flats;
  // The contacts of the last step, in order of pointers; removing a collider drops its own.
  std::vector<Pair<Collider>> _solidContacts;
  std::vector<Pair<Collider2D>> _flatContacts;
  bool _queriesHitTriggers = true;
};

}  // namespace engine
