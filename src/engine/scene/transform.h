// Where a scene object is: its place in the tree, its position, rotation and scale, and its rectangle.
//
// Every transform has a rectangle, which is empty unless it is given a size. The anchors are points of the parent's
// rectangle, from (0, 0) at its bottom left to (1, 1); the size is the span of the anchors plus `sizeDelta`; the pivot
// is the point of the own rectangle that `anchoredPosition` places, and the origin of the local space.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform* parent() const { return _parent; }

  // Null makes it a root. The local values stay as they are, unless `keepWorldPosition` is set.
  void SetParent(Transform* parent, bool keepWorldPosition = false);

  // Do not walk this while calling anything that may change the tree: copy it.
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform& GetChild(int index) const;

  // A descendant by its path of names, such as "Bar/Fill", active or not.
  Transform* Find(std::string_view path) const;

  // True for itself, too.
  bool IsChildOf(const Transform& ancestor) const;

  // Later siblings are drawn over earlier ones. An index out of range is clamped.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 position);
  Vector3 position() const { return TransformPoint({0, 0, 0}); }
  void SetPosition(Vector3 position);

  // Degrees from 0 to under 360, counter-clockwise, applied about z, then x, then y.
  Vector3 localEulerAngles() const { return _localEulerAngles; }
  void SetLocalEulerAngles(Vector3 angles);

  // The product of the scales up the tree.
  Vector3 worldScale() const;

  glm::mat4 localToParent() const;
  glm::mat4 localToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // The rectangle in local space.
  Rect rect() const;
  Vector2 size() const;
  void SetSize(Vector2 size);

  // How far the rectangle's corners lie from the anchors.
  Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (1.0F - pivot); }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }

  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;

  Vector2 anchorMin{0.5F, 0.5F};
  Vector2 anchorMax{0.5F, 0.5F};
  Vector2 pivot{0.5F, 0.5F};
  Vector2 sizeDelta{0, 0};
  Vector2 anchoredPosition{0, 0};
  float depth = 0;  // The z of the local position.
  Vector3 localScale{1, 1, 1};

 private:
  friend class SceneObject;

  Vector2 AnchorSpan() const;
  Vector2 AnchorPoint() const;
  void SetOffsets(Vector2 min, Vector2 max);

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localEulerAngles{0, 0, 0};
};

}  // namespace engine
