/*
 * Measures and places a grid of equal cells in passes that depend on each other. The horizontal
 * pass asks for a width; the vertical one derives its rows from the width the rectangle has by
 * then, so widths must be settled first. When placing, the horizontal pass only sizes the
 * children, and the vertical pass sets their positions on both axes.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {
namespace {

// Rounds up, so a partly filled line counts: 10 children at 4 per line need 3 lines.
int CeilDivide(int count, int per) { return per > 0 ? (count + per - 1) / per : count; }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  const int count = static_cast<int>(Children().size());
  const int fixed = std::max(constraintCount, 1);
  int minColumns = 1;
  // A flexible grid prefers to be about square: 10 children ask for 4 columns, while the minimum
  // stays at one.
  int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  if (constraint == GridConstraint::FixedColumnCount) {
    minColumns = preferredColumns = fixed;
  } else if (constraint == GridConstraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDivide(count, fixed);
  }
  const float pitch = cellSize.x + spacing.x;
  // Each column brings a spacing, and the one after the last is taken off: 4 columns of 100 with
  // spacing 10 make 430 plus padding. The -1 means no answer for flexible size.
  SetLayoutInput(0, PaddingAlong(0) + pitch * static_cast<float>(minColumns) - spacing.x,
                 PaddingAlong(0) + pitch * static_cast<float>(preferredColumns) - spacing.x, -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(Children().size());
  const int fixed = std::max(constraintCount, 1);
  int rows = 0;
  if (constraint == GridConstraint::FixedColumnCount) {
    rows = CeilDivide(count, fixed);
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
  } else {
    rows = CeilDivide(count, CellsThatFit(0, transform().size().x));
  }
  const float height = PaddingAlong(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  SetLayoutInput(1, height, height, -1);
}

int GridLayoutGroup::CellsThatFit(int axis, float length) const {
  const float pitch = cellSize[axis] + spacing[axis];
  if (pitch <= 0) return INT_MAX;
  constexpr float kSlack = 0.001F;
  // One spacing is added back because the last cell needs none after it: 430 without padding, at a
  // pitch of 110, gives 440 / 110, or 4. The slack keeps rounding error from losing a cell that
  // just fits, and even a tiny rectangle gets one.
  return std::max(1, static_cast<int>(std::floor((length - PaddingAlong(axis) + spacing[axis] + kSlack) / pitch)));
}

void GridLayoutGroup::SetCellsAlong(int axis) {
  const std::vector<Transform*>& children = Children();
  const int count = static_cast<int>(children.size());
  // Sizes go first; places need both axes' counts, so they are set with the vertical pass.
  if (axis == 0) {
    for (Transform* child : children) {
      // Both anchors at the parent's upper left corner make `sizeDelta` the actual size.
      child->anchorMin = child->anchorMax = {0, 1};
      child->sizeDelta = cellSize;
    }
    return;
  }
  const Vector2 size = transform().size();
  const int fixed = std::max(constraintCount, 1);
  int columns = 1;
  int rows = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
    rows = std::max(1, CeilDivide(count, columns));
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    columns = std::max(1, CeilDivide(count, rows));
  } else {
    columns = CellsThatFit(0, size.x);
    rows = CellsThatFit(1, size.y);
  }
  const bool byRows = startAxis == GridAxis::Horizontal;
  const int perLine = byRows ? columns : rows;
  const int lines = CeilDivide(count, perLine);
  // Counts only what is occupied, so two children in a row with room for five are aligned as a
  // block of two.
  const int usedColumns = std::clamp(byRows ? columns : lines, 1, std::max(count, 1));
  const int usedRows = std::clamp(byRows ? lines : rows, 1, std::max(count, 1));
  const Vector2 required(static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                         static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
  const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  // Relies on the enum's order: odd values are right corners, and 2 and 3 are lower ones.
  const int corner = static_cast<int>(startCorner);
  for (int index = 0; index < count; ++index) {
    // With three columns filled by rows, index 3 lands in column 0 of row 1; from a right corner
    // the column is mirrored to 2.
    int column = byRows ? index % perLine : index / perLine;
    int row = byRows ? index / perLine : index % perLine;
    if (corner % 2 == 1) column = usedColumns - 1 - column;
    if (corner / 2 == 1) row = usedRows - 1 - row;
    layout::SetInsetAndSize(*children[index], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                            cellSize.x);
    layout::SetInsetAndSize(*children[index], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row),
                            cellSize.y);
  }
}

}  // namespace engine
