/*
 * Computes where a transform lies from its anchors, pivot, rotation and scale, and edits its place
 * among its siblings. The local position is not stored but derived from `anchoredPosition`,
 * `depth` and the parent's size, so resizing a parent can move its children. World values are
 * worked out afresh on each call by recursing to the root; nothing is cached.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "base/format.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

float WrapDegrees(float angle) {
  // `floor` handles negative angles: -90 gives -90 - 360 * -1 = 270.
  const float wrapped = angle - 360 * std::floor(angle / 360);
  // A tiny negative angle can round up to exactly 360, and NaN fails both comparisons; both become
  // 0.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

}  // namespace

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  // Must be read before the move, while the old parent still counts. Only the position is kept;
  // rotation and scale stay local.
  const Vector3 before = keepWorldPosition ? position() : Vector3();
  sceneObject().MoveUnder(parent);
  if (keepWorldPosition) SetPosition(before);
  sceneObject().RefreshActivity();
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw base::Error(base::Format("\"{0}\" has no child {1}", sceneObject().name, index));
  }
  return *_children[index];
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : _children) {
    if (child->sceneObject().name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Names may repeat among siblings, so a dead end here goes on to the next child of the same
    // name.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::GetSiblingIndex() const {
  return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
  // A root has no sibling list here, and its index reads as 0.
  if (!_parent) return;
  std::vector<Transform*>& siblings = _parent->_children;
  std::erase(siblings, this);
  // The count is taken after the erasure: of three children two are left, so `INT32_MAX` becomes
  // 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->childCount()), this);
}

Vector3 Transform::localPosition() const { return {AnchorPoint() + anchoredPosition, depth}; }

void Transform::SetLocalPosition(Vector3 position) {
  anchoredPosition = Vector2(position) - AnchorPoint();
  depth = position.z;
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
  _localEulerAngles = {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Vector3 Transform::worldScale() const { return _parent ? _parent->worldScale() * localScale : localScale; }

glm::mat4 Transform::localToParent() const {
  glm::mat4 matrix = glm::translate(glm::mat4(1), localPosition());
  // Each rotation multiplies on the right, so the last one, z, acts on a point first. The axis is
  // a column of the identity matrix.
  for (const int axis : {1, 0, 2}) {
    if (_localEulerAngles[axis] == 0) continue;
    matrix = glm::rotate(matrix, glm::radians(_localEulerAngles[axis]), Vector3(glm::mat4(1)[axis]));
  }
  return glm::scale(matrix, localScale);
}

glm::mat4 Transform::localToWorld() const {
  return _parent ? _parent->localToWorld() * localToParent() : localToParent();
}

Vector3 Transform::TransformPoint(Vector3 local) const { return localToWorld() * glm::vec4(local, 1); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Column 2 is where the local z axis goes. With scale (2, 2, 0) it is zero and the matrix has no
  // inverse; setting its z to 1 makes x and y recoverable.
  glm::mat4 matrix = localToWorld();
  // Flat things are often scaled to 0 in depth; any other collapse leaves only the origin.
  if (Vector3(matrix[2]) == Vector3(0)) matrix[2].z = 1;
  return glm::determinant(matrix) == 0 ? Vector3(0) : Vector3(glm::inverse(matrix) * glm::vec4(world, 1));
}

Rect Transform::rect() const {
  const Vector2 extent = size();
  return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

Vector2 Transform::size() const { return AnchorSpan() + sizeDelta; }

void Transform::SetSize(Vector2 size) { sizeDelta = size - AnchorSpan(); }

std::array<Vector3, 4> Transform::WorldCorners() const {
  const glm::mat4 matrix = localToWorld();
  const Rect local = rect();
  const auto corner = [&](float x, float y) { return Vector3(matrix * glm::vec4(x, y, 0, 1)); };
  return {corner(local.x, local.y), corner(local.x, local.max().y), corner(local.max().x, local.max().y),
          corner(local.max().x, local.y)};
}

Vector2 Transform::AnchorSpan() const {
  // Equal anchors span nothing, which also spares the climb through the parents' sizes.
  return _parent && anchorMin != anchorMax ? _parent->size() * (anchorMax - anchorMin) : Vector2(0);
}

Vector2 Transform::AnchorPoint() const {
  // Measured from the parent's pivot, the origin of its local space. With a parent 200 wide,
  // anchors 0 and 1, own pivot 0.25 and parent pivot 0.5, x is 200 * (0.25 - 0.5) = -50.
  return _parent ? _parent->size() * (anchorMin + (anchorMax - anchorMin) * pivot - _parent->pivot) : Vector2(0);
}

// The inverse of `offsetMin` and `offsetMax`: offsets 10 and -10 with pivot 0.5 give `sizeDelta`
// -20 and `anchoredPosition` 10 - 10 = 0.
void Transform::SetOffsets(Vector2 min, Vector2 max) {
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

}  // namespace engine
