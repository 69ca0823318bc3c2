/*
 * Sums up the children that take part and turns the alignment into numbers: Children() refills one
 * shared list, and StartOffset() shares out the room left after content and padding, which is
 * negative when they don't fit.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

const std::vector<Transform*>& LayoutGroup::Children() const {
  _children.clear();
  for (Transform* child : transform().children()) {
    if (child->sceneObject().activeInHierarchy() && !layout::IsIgnored(*child)) _children.push_back(child);
  }
  return _children;
}

void LayoutGroup::SetLayoutInput(int axis, float min, float preferred, float flexible) {
  _min[axis] = min;
  _preferred[axis] = preferred;
  _flexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int anchor = static_cast<int>(childAlignment);
  // Value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
  return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) / 2;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  const float surplus = transform().size()[axis] - (requiredWithoutPadding + PaddingAlong(axis));
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

}  // namespace engine
