#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/system/log.h"
#include "engine/system/player.h"

namespace engine {
namespace {

bool OnLayer(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1U) != 0;
}

// The running components of the object that implement the handler hear of it; one that fails is logged.
template <class Handler, class F>
void Tell(SceneObject& object, F tell) {
  for (const auto& component : std::vector(object.components())) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->isRunning()) Guarded([&] { tell(*handler); });
  }
}

// A collider as one step sees it, so that each shape is worked out once.
template <class C>
struct Placed {
  explicit Placed(C& collider) : collider(&collider), shape(collider.WorldShape()) {}
  C* collider;
  decltype(std::declval<C&>().WorldShape()) shape;
  decltype(shapes::CenterOf(shape)) center = shapes::CenterOf(shape);
  float reach = shapes::Reach(shape);
};

template <class C>
std::vector<Placed<C>> PlaceAll(const std::vector<C*>& colliders) {
  std::vector<Placed<C>> placed;
  placed.reserve(colliders.size());
  for (C* collider : colliders) placed.emplace_back(*collider);
  return placed;
}

// Whether two colliders can touch at all: not on one object, and not too far apart.
template <class C>
bool MayTouch(const Placed<C>& a, const Placed<C>& b) {
  if (&a.collider->sceneObject() == &b.collider->sceneObject()) return false;
  const auto gap = b.center - a.center;
  const float reach = a.reach + b.reach;
  return glm::dot(gap, gap) <= reach * reach;
}

template <class Pair, class C>
Pair Ordered(C* a, C* b) {
  return std::less<>()(a, b) ? Pair{a, b} : Pair{b, a};
}

template <class Pair>
bool Holds(const std::vector<Pair>& sorted, const Pair& pair) {
  const auto less = [](const Pair& x, const Pair& y) {
    return std::less<>()(x.first, y.first) || (x.first == y.first && std::less<>()(x.second, y.second));
  };
  return std::binary_search(sorted.begin(), sorted.end(), pair, less);
}

template <class Pair>
void Sort(std::vector<Pair>& pairs) {
  std::ranges::sort(pairs, [](const Pair& x, const Pair& y) {
    return std::less<>()(x.first, y.first) || (x.first == y.first && std::less<>()(x.second, y.second));
  });
}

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
  if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return false;
  const Vector3 direction = ray.direction / length;
  for (Collider* collider : physics._solids) {
    if ((collider->isTrigger && !withTriggers) || !OnLayer(collider->sceneObject().layer, layerMask)) continue;
    const std::optional<shapes::Entry> entry = shapes::Enter(collider->WorldShape(), ray.origin, direction);
    if (!entry || entry->distance > maxDistance || (hit.collider && entry->distance >= hit.distance)) continue;
    hit = {ray.origin + direction * entry->distance, entry->normal, entry->distance, collider};
  }
  return static_cast<bool>(hit.collider);
}

void Physics::Add(Collider& collider) { _solids.push_back(&collider); }

void Physics::Remove(Collider& collider) {
  std::erase(_solids, &collider);
  std::erase_if(_solidContacts, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

void Physics::Add(Collider2D& collider) { _flats.push_back(&collider); }

void Physics::Remove(Collider2D& collider) {
  std::erase(_flats, &collider);
  std::erase_if(_flatContacts, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

void Physics::Step() {
  StepSolids();
  StepFlats();
}

void Physics::StepSolids() {
  const std::vector<Placed<Collider>> placed = PlaceAll(_solids);
  std::vector<Pair<Collider>> touching;
  std::vector<std::pair<Handle<Collider>, Handle<Collider>>> began;
  for (size_t i = 0; i < placed.size(); ++i) {
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Placed<Collider>& a = placed[i];
      const Placed<Collider>& b = placed[j];
      // Only triggers report contacts in space.
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (!MayTouch(a, b) || !shapes::Overlap(a.shape, b.shape)) continue;
      touching.push_back(Ordered<Pair<Collider>>(a.collider, b.collider));
      if (!Holds(_solidContacts, touching.back())) began.emplace_back(*a.collider, *b.collider);
    }
  }
  Sort(touching);
  _solidContacts = std::move(touching);

  for (const auto& [a, b] : began) {
    if (!a || !b) continue;
    Tell<TriggerHandler>(a->sceneObject(), [&](TriggerHandler& handler) { handler.OnTriggerEnter(*b); });
    if (!a || !b) continue;
    Tell<TriggerHandler>(b->sceneObject(), [&](TriggerHandler& handler) { handler.OnTriggerEnter(*a); });
  }
}

void Physics::StepFlats() {
  struct Began {
    Handle<Collider2D> a;
    Handle<Collider2D> b;
    std::optional<shapes::FlatContact> contact;  // For a collision; a trigger's is empty.
  };
  const std::vector<Placed<Collider2D>> placed = PlaceAll(_flats);
  std::vector<Pair<Collider2D>> touching;
  std::vector<Began> began;
  for (size_t i = 0; i < placed.size(); ++i) {
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Placed<Collider2D>& a = placed[i];
      const Placed<Collider2D>& b = placed[j];
      if (!MayTouch(a, b)) continue;
      const std::optional<shapes::FlatContact> contact = shapes::Overlap(a.shape, b.shape);
      if (!contact) continue;
      touching.push_back(Ordered<Pair<Collider2D>>(a.collider, b.collider));
      if (Holds(_flatContacts, touching.back())) continue;
      const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
      began.push_back({*a.collider, *b.collider, trigger ? std::nullopt : contact});
    }
  }
  Sort(touching);
  _flatContacts = std::move(touching);

  for (const Began& contact : began) {
    // Each side hears of the other, first the one that joined earlier.
    for (const auto& [self, other, sign] : {std::tuple(contact.a, contact.b, -1.0F), {contact.b, contact.a, 1.0F}}) {
      if (!self || !other) break;
      if (!contact.contact) {
        Tell<Trigger2DHandler>(self->sceneObject(),
                               [&](Trigger2DHandler& handler) { handler.OnTriggerEnter2D(*other); });
        continue;
      }
      const Collision2D collision{
          other, self, {{contact.contact->point, contact.contact->normal * sign, -contact.contact->depth}}};
      Tell<Collision2DHandler>(self->sceneObject(),
                               [&](Collision2DHandler& handler) { handler.OnCollisionEnter2D(collision); });
    }
  }
}

}  // namespace engine
