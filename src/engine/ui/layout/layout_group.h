// The base of the components that arrange the children of their rectangle: it keeps the padding and the alignment,
// finds the children that take part (active, and not ignoring layout), and records the sizes that the group as a
// whole asks for.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

struct RectOffset {
  bool operator==(const RectOffset&) const = default;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

class LayoutGroup : public Component, public LayoutInput, public LayoutController {
 public:
  float minWidth() const override { return _min[0]; }
  float preferredWidth() const override { return _preferred[0]; }
  float flexibleWidth() const override { return _flexible[0]; }
  float minHeight() const override { return _min[1]; }
  float preferredHeight() const override { return _preferred[1]; }
  float flexibleHeight() const override { return _flexible[1]; }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

 protected:
  // The children that take part, in order. The list is this group's own and is refilled by the next call.
  const std::vector<Transform*>& Children() const;
  void SetLayoutInput(int axis, float min, float preferred, float flexible);
  float TotalMin(int axis) const { return _min[axis]; }
  float TotalPreferred(int axis) const { return _preferred[axis]; }
  float TotalFlexible(int axis) const { return _flexible[axis]; }

  // 0 at the start of the axis (left, top), 1 at its end.
  float AlignmentOnAxis(int axis) const;
  // Where content of this size starts so that it sits as aligned.
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float PaddingAlong(int axis) const {
    return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  }

 private:
  float _min[2] = {0, 0};
  float _preferred[2] = {0, 0};
  float _flexible[2] = {-1, -1};
  mutable std::vector<Transform*> _children;  // Kept so that a frame's layout needs no memory of its own.
};

}  // namespace engine
