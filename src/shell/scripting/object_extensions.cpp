/*
 * Helpers for scene objects that accept handles which may be empty, and then do nothing or return
 * null. The child lookups scan one level in either direction, while `BFSearch` walks the whole
 * tree below a root, level by level, using a queue shared by all searches.
 */
#include "shell/scripting/object_extensions.h"

#include <vector>

#include "engine/system/slots.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace shell {
namespace {

using engine::Transform;

// The queue of the breadth-first search, kept from one search to the next so that a search allocates nothing.
struct SearchQueue {
  // Clearing a vector keeps its capacity, so memory is taken again only when a search queues more
  // than any before it.
  SearchQueue() { waiting.reserve(1000); }
  std::vector<Transform*> waiting;
};

// The first child met from `from` towards `to`, both included, whose object's own flag is set unless that is not
// asked for.
Transform* FirstChildOf(const Transform& transform, bool activeOnly, int from, int to) {
  // The loop ends one step past `to`: with three children, 0 to 2 stops at 3, and 2 to 0 stops at
  // -1. Callers must rule out a childless transform, because 0 to -1 would count as a backward
  // scan and ask for child 0.
  const int step = from <= to ? 1 : -1;
  for (int index = from; index != to + step; index += step) {
    Transform& child = transform.GetChild(index);
    if (!activeOnly || child.sceneObject().activeSelf()) return &child;
  }
  return nullptr;
}

}  // namespace

// A value that still refers to an object counts as null once that object is no longer alive.
bool ObjectExtensions::IsNull(const reflect::Value& object) {
  return object.IsNil() || (object.object() && !object.object()->IsAlive());
}

void ObjectExtensions::ActiveSelf(Handle<engine::SceneObject> object, bool active) {
  // `SetActive` is called only for a real change of the object's own flag.
  if (object && object->activeSelf() != active) object->SetActive(active);
}

void ObjectExtensions::ActiveSelf(Handle<Transform> transform, bool active) {
  if (transform) ActiveSelf(Handle<engine::SceneObject>(&transform->sceneObject()), active);
}

Transform* ObjectExtensions::GetFirstChild(Handle<Transform> transform, bool activeOnly) {
  if (!transform || transform->childCount() == 0) return nullptr;
  return FirstChildOf(*transform, activeOnly, 0, transform->childCount() - 1);
}

Transform* ObjectExtensions::GetLastChild(Handle<Transform> transform, bool activeOnly) {
  if (!transform || transform->childCount() == 0) return nullptr;
  return FirstChildOf(*transform, activeOnly, transform->childCount() - 1, 0);
}

Transform* ObjectExtensions::BFSearch(Handle<Transform> root, const std::string& name) {
  if (!root) return nullptr;
  std::vector<Transform*>& waiting = engine::Slot<SearchQueue>().waiting;
  waiting.clear();
  waiting.push_back(root.get());
  // Goes by index because the vector grows during the loop, which could invalidate iterators.
  // Visited entries stay in place until the search ends.
  for (size_t next = 0; next < waiting.size(); ++next) {
    for (Transform* child : waiting[next]->children()) {
      // Names are compared as children are met, so the root itself never matches, and a shallower
      // match wins over a deeper one.
      if (child->sceneObject().name == name) {
        waiting.clear();
        return child;
      }
      // A childless transform has already been compared and has nothing to add to the search.
      if (child->childCount() > 0) waiting.push_back(child);
    }
  }
  waiting.clear();
  return nullptr;
}

engine::Component* ObjectExtensions::BFSearch(Handle<Transform> root, const std::string& name,
                                              const reflect::Type& type) {
  // Only the first object of that name is asked. If it lacks the component the result is null,
  // even when a later object of the same name has one.
  Transform* found = BFSearch(std::move(root), name);
  return found ? found->sceneObject().GetComponent(type) : nullptr;
}

void ObjectExtensions::SetAnchoredPositionZ(Transform& rect, float /*z*/) {
  rect.anchoredPosition = engine::Vector2(rect.anchoredPosition);
}

void ObjectExtensions::RebuildLayoutImmediate(Handle<Transform> rect) {
  if (rect) engine::LayoutRebuilder::Rebuild(*rect);
}

engine::Component& ObjectExtensions::AddMissingComponent(engine::SceneObject& object, const reflect::Type& type) {
  // Looking first makes repeated calls return the component already there instead of adding
  // another.
  engine::Component* found = object.GetComponent(type);
  return found ? *found : object.AddComponent(type);
}

}  // namespace shell
