/*
 * Holds the running colliders, answers ray casts into the three-dimensional ones and tells objects
 * of contacts that have just begun. A hook on the physics phase runs Step, which handles solids
 * and then flats. For each kind, FindBegun compares the pairs touching now with those of the last
 * step and lists the new ones. Handlers are called only after that, so they may add and remove
 * colliders meanwhile.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/system/log.h"
#include "engine/system/player.h"

namespace engine {
namespace {

// The range test keeps the shift defined, and the cast makes a negative mask plain bits: -1
// selects layers 0 to 31, while 5 selects 0 and 2.
bool OnLayer(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1U) != 0;
}

// The running components of the object that implement the handler hear of it; one that fails is logged.
template <class Handler, class F>
void Tell(SceneObject& object, F tell) {
  // Walks a copy of the list, since a handler may add or remove components of this very object.
  for (const auto& component : std::vector(object.components())) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->isRunning()) Guarded([&] { tell(*handler); });
  }
}

// A solid contact is heard of only when a trigger is in it, while every flat one is.
bool Heard(const Collider& a, const Collider& b) { return a.isTrigger || b.isTrigger; }
bool Heard(const Collider2D&, const Collider2D&) { return true; }

}  // namespace

Physics::Physics() {
  Player::Current().Hook(Phase::Physics, [this] { Step(); });
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  hit = {};
  const Physics& physics = Slot<Physics>();
  const bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                            (triggers == QueryTriggerInteraction::UseGlobal && physics._queriesHitTriggers);
  const float length = glm::length(ray.direction);
  // Written as negations so that NaN fails too; an infinite `maxDistance` passes.
  if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return false;
  // The fields of a ray can be set after its construction, so the unit length that Enter needs is
  // made here.
  const Vector3 direction = ray.direction / length;
  for (Collider* collider : physics._solids.colliders) {
    if ((collider->isTrigger && !withTriggers) || !OnLayer(collider->sceneObject().layer, layerMask)) continue;
    const std::optional<shapes::Entry> entry = shapes::Enter(collider->WorldShape(), ray.origin, direction);
    // On a tie the collider that joined earlier stays: entries at 5, 3 and 3 leave the second.
    if (!entry || entry->distance > maxDistance || (hit.collider && entry->distance >= hit.distance)) continue;
    hit = {ray.origin + direction * entry->distance, entry->normal, entry->distance, collider};
  }
  return static_cast<bool>(hit.collider);
}

// Only the address is kept, so a collider has to be removed before it is destroyed.
void Physics::Add(Collider& collider) { _solids.colliders.push_back(&collider); }
void Physics::Remove(Collider& collider) { Remove(_solids, collider); }
void Physics::Add(Collider2D& collider) { _flats.colliders.push_back(&collider); }
void Physics::Remove(Collider2D& collider) { Remove(_flats, collider); }

template <class C>
void Physics::Remove(Kind<C>& kind, C& collider) {
  std::erase(kind.colliders, &collider);
  // Forgetting its contacts lets them begin anew if it joins again, and erasing keeps the rest
  // sorted.
  std::erase_if(kind.contacts,
                [&](const Pair<C>& pair) { return pair.first == &collider || pair.second == &collider; });
}

void Physics::Step() {
  StepSolids();
  StepFlats();
}

// With contacts {AB} from the last step and AB and BC touching now, only BC has begun, and {AB,
// BC} is kept for the next step. A pair that parts drops out, so touching again counts as new.
template <class C>
void Physics::FindBegun(Kind<C>& kind) {
  kind.placed.clear();
  for (C* collider : kind.colliders) kind.placed.emplace_back(*collider);
  kind.touching.clear();
  kind.began.clear();
  for (size_t i = 0; i < kind.placed.size(); ++i) {
    for (size_t j = i + 1; j < kind.placed.size(); ++j) {
      const Placed<C>& a = kind.placed[i];
      const Placed<C>& b = kind.placed[j];
      // Colliders of one object never meet, and those too far apart for their shapes to reach are passed over.
      if (&a.collider->sceneObject() == &b.collider->sceneObject() || !Heard(*a.collider, *b.collider)) continue;
      const auto gap = b.center - a.center;
      // Squares spare the root: reaches 1 and 2 with centres 3 apart give 9 > 9, which is false,
      // so the exact test decides.
      if (glm::dot(gap, gap) > (a.reach + b.reach) * (a.reach + b.reach)) continue;
      const auto overlap = shapes::Overlap(a.shape, b.shape);
      if (!overlap) continue;
      const Pair<C> pair =
          std::less<>()(a.collider, b.collider) ? Pair<C>{a.collider, b.collider} : Pair<C>{b.collider, a.collider};
      kind.touching.push_back(pair);
      if (std::ranges::binary_search(kind.contacts, pair)) continue;
      Began<C>& began = kind.began.emplace_back(Began<C>{*a.collider, *b.collider, {}});
      if constexpr (std::same_as<C, Collider2D>) {
        if (!a.collider->isTrigger && !b.collider->isTrigger) began.contact = overlap;
      }
    }
  }
  // The binary search of the next step needs this order.
  std::ranges::sort(kind.touching);
  std::swap(kind.contacts, kind.touching);
}

void Physics::StepSolids() {
  FindBegun(_solids);
  // Each side hears of the other, the one that joined earlier first; a listener may disable what the next hears of.
  for (const Began<Collider>& began : _solids.began) {
    if (!began.first || !began.second) continue;
    Tell<TriggerHandler>(began.first->sceneObject(),
                         [&](TriggerHandler& handler) { handler.OnTriggerEnter(*began.second); });
    if (!began.first || !began.second) continue;
    Tell<TriggerHandler>(began.second->sceneObject(),
                         [&](TriggerHandler& handler) { handler.OnTriggerEnter(*began.first); });
  }
}

// For a found normal (1, 0) and a depth of 0.25, the first hears (-1, 0) and the second (1, 0),
// both with a separation of -0.25.
void Physics::StepFlats() {
  FindBegun(_flats);
  for (const Began<Collider2D>& began : _flats.began) {
    // The normal of the found contact points from the first towards the second.
    for (const auto& [self, other, sign] :
         {std::tuple(began.first, began.second, -1.0F), {began.second, began.first, 1.0F}}) {
      if (!self || !other) break;
      if (!began.contact) {
        Tell<Trigger2DHandler>(self->sceneObject(),
                               [&](Trigger2DHandler& handler) { handler.OnTriggerEnter2D(*other); });
        continue;
      }
      const shapes::FlatContact& contact = *began.contact;
      const Collision2D collision{other, self, {{contact.point, contact.normal * sign, -contact.depth}}};
      Tell<Collision2DHandler>(self->sceneObject(),
                               [&](Collision2DHandler& handler) { handler.OnCollisionEnter2D(collision); });
    }
  }
}

}  // namespace engine
