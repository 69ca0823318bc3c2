// The colliders of the running scene: ray casts into the three-dimensional ones, and, after every fixed step, the
// contacts that began since the step before. There are no bodies and no forces. It is a slot.
#pragma once

#include <limits>
#include <optional>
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
  // The two colliders of a contact, in order of their addresses.
  template <class C>
  struct Pair {
    auto operator<=>(const Pair&) const = default;
    C* first;
    C* second;
  };

  // A collider as one step sees it, so that each shape is worked out once.
  template <class C>
  struct Placed {
    explicit Placed(C& collider) : collider(&collider), shape(collider.WorldShape()) {}
    C* collider;
    decltype(std::declval<C&>().WorldShape()) shape;
    decltype(shapes::CenterOf(shape)) center = shapes::CenterOf(shape);
    float reach = shapes::Reach(shape);
  };

  // A contact that began, with what its flat collision looks like; a trigger's is empty.
  template <class C>
  struct Began {
    Handle<C> first;
    Handle<C> second;
    std::optional<shapes::FlatContact> contact;
  };

  // What one kind of collider needs, so that a step reuses its lists rather than making them anew.
  template <class C>
  struct Kind {
    std::vector<C*> colliders;
    std::vector<Pair<C>> contacts;  // Of the last step, sorted; removing a collider drops its own.
    std::vector<Pair<C>> touching;
    std::vector<Placed<C>> placed;
    std::vector<Began<C>> began;
  };

  template <class C>
  static void Remove(Kind<C>& kind, C& collider);
  template <class C>
  static void FindBegun(Kind<C>& kind);
  void StepSolids();
  void StepFlats();

  Kind<Collider> _solids;
  Kind<Collider2D> _flats;
  bool _queriesHitTriggers = true;
};

}  // namespace engine
