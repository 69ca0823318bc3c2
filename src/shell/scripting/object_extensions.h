// Small operations on scene objects, transforms and rectangles that scripts would find awkward: whether an object is
// gone, activation without a needless change, first and last children, a breadth-first search by name, and one
// component of a rectangle's size or place at a time. Scripts call them as methods of the objects. Main thread only.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace shell {

using engine::Handle;

struct ObjectExtensions {
  // True for nil and for an object that has been destroyed.
  static bool IsNull(const reflect::Value& object);

  // Changes the object's own flag only when it differs; nothing for an object that is gone.
  static void ActiveSelf(Handle<engine::SceneObject> object, bool active);
  static void ActiveSelf(Handle<engine::Transform> transform, bool active);

  // Nil for a transform that is gone or has no children. With `activeOnly`, the first (or last) child whose object's
  // own flag is set.
  static engine::Transform* GetFirstChild(Handle<engine::Transform> transform, bool activeOnly);
  static engine::Transform* GetLastChild(Handle<engine::Transform> transform, bool activeOnly);

  // The shallowest descendant named exactly `name`, the lower index first among siblings; never the root itself.
  static engine::Transform* BFSearch(Handle<engine::Transform> root, const std::string& name);
  // That descendant's component of this type.
  static engine::Component* BFSearch(Handle<engine::Transform> root, const std::string& name,
                                     const reflect::Type& type);

  static void SetSizeDeltaWidth(engine::Transform& rect, float width) { rect.sizeDelta.x = width; }
  static void SetSizeDeltaHeight(engine::Transform& rect, float height) { rect.sizeDelta.y = height; }
  static void SetAnchoredPositionX(engine::Transform& rect, float x) { rect.anchoredPosition.x = x; }
  static void SetAnchoredPositionY(engine::Transform& rect, float y) { rect.anchoredPosition.y = y; }
  // The anchored position has no depth, so this writes it back as it was.
  static void SetAnchoredPositionZ(engine::Transform& rect, float z);
  // Lays the rectangle out now; nothing for one that is gone.
  static void RebuildLayoutImmediate(Handle<engine::Transform> rect);

  // The object's component of this type, added when it has none.
  static engine::Component& AddMissingComponent(engine::SceneObject& object, const reflect::Type& type);
};

}  // namespace shell
