// Places the children of its rectangle in a row (`HorizontalLayoutGroup`) or a column (`VerticalLayoutGroup`), with
// `spacing` between them. Controlling a child's size sets it from what the child asks for: its preferred size when
// there is room, down to its minimum when there is not, and a share of what is left over by its flexible size; forced
// expansion counts every child as flexible. Without control a child keeps its size and is only moved.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalculateAlong(0); }
  void CalculateLayoutInputVertical() override { CalculateAlong(1); }
  void SetLayoutHorizontal() override { SetChildrenAlong(0); }
  void SetLayoutVertical() override { SetChildrenAlong(1); }

  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

 protected:
  explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  struct Sizes {
    float min;
    float preferred;
    float flexible;
  };

  Sizes ChildSizes(const Transform& child, int axis) const;
  void CalculateAlong(int axis);
  void SetChildrenAlong(int axis);

  bool _vertical;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
