/*
 * Runs the same two steps for either axis: CalculateAlong() adds up or takes the largest of the
 * children's sizes and records the totals, and SetChildrenAlong() later reads those totals back to
 * divide the real size. The totals for an axis must therefore be calculated before its children
 * are set.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

LinearLayoutGroup::Sizes LinearLayoutGroup::ChildSizes(const Transform& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  Sizes sizes{child.sizeDelta[axis], child.sizeDelta[axis], 0};
  if (control) {
    sizes = {layout::MinSize(child, axis), layout::PreferredSize(child, axis), layout::FlexibleSize(child, axis)};
  }
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0F);
  return sizes;
}

void LinearLayoutGroup::CalculateAlong(int axis) {
  const float padding = PaddingAlong(axis);
  // True when the axis is not the one the children follow: widths in a column, heights in a row.
  const bool across = _vertical != (axis == 1);
  float min = padding;
  float preferred = padding;
  float flexible = 0;
  const std::vector<Transform*>& children = Children();
  for (const Transform* child : children) {
    const Sizes sizes = ChildSizes(*child, axis);
    if (across) {
      min = std::max(min, sizes.min + padding);
      preferred = std::max(preferred, sizes.preferred + padding);
      flexible = std::max(flexible, sizes.flexible);
    } else {
      min += sizes.min + spacing;
      preferred += sizes.preferred + spacing;
      flexible += sizes.flexible;
    }
  }
  // The loop adds a gap after each child, so the last one is taken off: padding 10, minimums 20
  // and 30 and spacing 5 give 70, then 65. With no children there is no gap to remove.
  if (!across && !children.empty()) {
    min -= spacing;
    preferred -= spacing;
  }
  SetLayoutInput(axis, min, std::max(min, preferred), flexible);
}

void LinearLayoutGroup::SetChildrenAlong(int axis) {
  const float size = transform().size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool across = _vertical != (axis == 1);
  const std::vector<Transform*>& children = Children();
  if (across) {
    const float inner = size - PaddingAlong(axis);
    for (Transform* child : children) {
      const Sizes sizes = ChildSizes(*child, axis);
      // With inner 80, minimum 20 and preferred 50, an inflexible child gets 50 and a flexible one
      // 80. The inner std::max keeps the upper bound from falling below the minimum, which
      // std::clamp requires.
      const float required =
          std::clamp(inner, sizes.min, std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
      const float start = StartOffset(axis, required);
      if (control) {
        layout::SetInsetAndSize(*child, axis, start, required);
      } else {
        layout::SetInset(*child, axis, start + (required - child->sizeDelta[axis]) * alignment);
      }
    }
    return;
  }
  float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float perFlexible = 0;
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    // Alignment moves the whole run just when no child is flexible; otherwise the surplus goes
    // into the children's sizes.
    if (TotalFlexible(axis) == 0) {
      position = StartOffset(axis, TotalPreferred(axis) - PaddingAlong(axis));
    } else if (TotalFlexible(axis) > 0) {
      perFlexible = surplus / TotalFlexible(axis);
    }
  }
  float towardsPreferred = 0;
  // Equal totals would divide by zero. Totals of 100 and 200 in a size of 150 give 0.5, so a child
  // asking for 20 to 60 gets 40.
  if (TotalMin(axis) != TotalPreferred(axis)) {
    towardsPreferred = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0F, 1.0F);
  }
  for (Transform* child : children) {
    const Sizes sizes = ChildSizes(*child, axis);
    const float childSize = std::lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
    if (control) {
      layout::SetInsetAndSize(*child, axis, position, childSize);
    } else {
      // The child keeps its size and is aligned in its slot: 60 in a slot of 100, centred, starts
      // 20 further on.
      layout::SetInset(*child, axis, position + (childSize - child->sizeDelta[axis]) * alignment);
    }
    position += childSize + spacing;
  }
}

}  // namespace engine
