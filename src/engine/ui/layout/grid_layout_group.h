// Places the children of its rectangle in cells of one size, row by row or column by column from a corner. With a
// fixed count of columns or rows the other count follows from the number of children; otherwise as many cells fit
// along each axis as the rectangle allows.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlong(0); }
  void SetLayoutVertical() override { SetCellsAlong(1); }

  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

 private:
  // How many cells fit along the axis in a length.
  int CellsThatFit(int axis, float length) const;
  void SetCellsAlong(int axis);
};

}  // namespace engine
