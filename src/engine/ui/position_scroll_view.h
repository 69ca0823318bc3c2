// A scroll view whose cells are placed by one number, the scroll position (as a `ScrollPositionController` gives it),
// rather than by moving a content rectangle. Each item stands at the sum of the intervals of the items before it,
// less the position times the default interval, plus `cellOffset`; the cells of the items that stand between 0 and 1
// are shown, and each takes its look from where it stands, so an animation of the cell from 0 to 1 is the path that
// items travel through the view. Intervals are fractions of that path, read when the data is set. Cells are copies
// of `cellBase` under `cellContainer`, kept and reused; an item keeps its cell while it stays in view. Main thread.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// A cell of a position-driven scroll view.
class PositionScrollCellBase : public Component {
 public:
  // The item shown; -1 before the first.
  int dataIndex() const { return _dataIndex; }
  // Where the item stands, from 0 to 1 while it is in view.
  virtual void UpdatePosition(float position) = 0;

 private:
  friend class PositionScrollViewBase;
  int _dataIndex = -1;
};

// A cell that shows items of type T.
template <class T>
class PositionScrollCell : public PositionScrollCellBase {
 public:
  virtual void UpdateContent(const T& item) = 0;
};

// The part of the view that does not depend on the kind of item.
class PositionScrollViewBase : public Component {
 public:
  // Places the cells for the position; with `forceUpdateContents` every cell is filled again, not only those that
  // show another item.
  void UpdatePosition(float position, bool forceUpdateContents = false);
  float currentPosition() const { return _currentPosition; }
  // The cell showing this item, when it is in view.
  PositionScrollCellBase* GetCell(int dataIndex) const;
  // The share of the path between this item and the next; the default interval unless a subclass says otherwise.
  virtual float GetCellInterval(int index) const;
  // The interval that the view lays out for an item: not below or at 0.
  float LaidOutInterval(int index) const;
  // The default interval, as the view uses it.
  float defaultInterval() const;

  float cellInterval = 0.2F;
  float cellOffset = 0.5F;
  Handle<SceneObject> cellBase;
  Handle<Transform> cellContainer;  // The own transform when none.

 protected:
  virtual int dataCount() const = 0;
  virtual void UpdateCellContent(PositionScrollCellBase& cell, int index) = 0;
  // Reads the intervals again: after the data changes.
  void LayOut();

 private:
  PositionScrollCellBase* MakeCell();

  std::vector<float> _intervals;
  std::vector<float> _starts;  // One more than the items: where each stands at position 0, and the end.
  std::vector<Handle<PositionScrollCellBase>> _cells;
  float _currentPosition = 0;
};

template <class T>
class PositionScrollView : public PositionScrollViewBase {
 public:
  // Keeps the items and reads their intervals; the cells follow at the next `UpdatePosition`.
  void SetData(std::vector<T> data) {
    cellData = std::move(data);
    LayOut();
  }

  std::vector<T> cellData;

 protected:
  int dataCount() const override { return static_cast<int>(cellData.size()); }
  void UpdateCellContent(PositionScrollCellBase& cell, int index) override {
    if (auto* typed = dynamic_cast<PositionScrollCell<T>*>(&cell)) typed->UpdateContent(cellData[index]);
  }
};

}  // namespace engine
