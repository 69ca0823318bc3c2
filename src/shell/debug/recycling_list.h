// A list view that shows a long list of items with a few row objects. It sits on a scroll area and keeps only the
// rows that cover the visible part plus `activePadding`; as the content scrolls, rows that left one end move to the
// other and show the items that came into view. Rows past either end of the items are kept inactive.
//
// Edges are distances from the content's start edge into the list. The content's pivot is the template's: the edges
// come out right when it lies on the start edge. Main thread only.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace shell {

using engine::Handle;
using engine::Share;

enum class Direction { Vertical = 0, Horizontal = 1 };

// The part of a row that the list moves about.
class RecyclingCell : public engine::Component {
 public:
  void SetAnchors(engine::Vector2 min, engine::Vector2 max);
  void SetOffsetVertical(float top, float bottom);
  void SetOffsetHorizontal(float left, float right);

  float Width() const;
  void SetWidth(float width);
  float Height() const;
  void SetHeight(float height);
  float Left() const;
  void SetLeft(float left);
  float Right() const;
  void SetRight(float right);
  float Top() const;
  void SetTop(float top);
  float Bottom() const;
  void SetBottom(float bottom);

  Handle<engine::Transform> rectTransform;
  int32_t dataIndex = -1;

 protected:
  void OnCreate() override;
};

// The part of the list that does not depend on the kind of item.
class RecyclingListCore : public engine::Component {
 public:
  void ReloadData(bool isReset);
  RecyclingCell& CreateCell(int index);
  void UpdateCell(RecyclingCell& cell, int index);
  void UpdateCells();
  void FillCells();
  void ReuseCells(engine::Vector2 delta);
  void MoveCellFirstToLast();
  void MoveCellLastToFirst();
  void OnScrolled(engine::Vector2 position);

  float ActiveHeadEdge() const;
  float ActiveTailEdge() const;
  float CellsHeadEdge() const;
  float CellsTailEdge() const;

  float CellHeight() const { return defaultCellSize + spacing; }
  virtual float GetCellSize(int /*index*/) const { return defaultCellSize; }

  Direction scrollDirection = Direction::Vertical;
  bool scrollReverse = false;
  Handle<engine::SceneObject> cellObject;
  float defaultCellSize = 200;
  float spacing = 20;
  engine::RectOffset contentPadding;
  float activePadding = 0;
  Handle<engine::Transform> rectTransform;
  Handle<engine::ScrollRect> scrollRect;
  engine::Vector2 scrollPosition{0, 0};
  std::list<Handle<RecyclingCell>> cells;

 protected:
  void OnCreate() override;

  virtual int itemCount() const = 0;
  // Shows the item in the row.
  virtual void UpdateItem(RecyclingCell& cell, int index) = 0;

 private:
  bool vertical() const { return scrollDirection == Direction::Vertical; }
  engine::Transform& Content() const;
  float OwnSize(int axis) const;
  float SizeOf(const RecyclingCell& cell) const;
  void PlaceAfter(RecyclingCell& cell, const RecyclingCell* previous) const;
  void PlaceBefore(RecyclingCell& cell, const RecyclingCell& next) const;
  void Stretch(RecyclingCell& cell) const;
};

// A row that shows items of type T.
template <class T>
class BaseCell : public RecyclingCell {
 public:
  virtual void UpdateContent(const T& item, int index) = 0;
};

// A list of items of type T; its rows carry a `BaseCell<T>`.
template <class T>
class BaseController : public RecyclingListCore {
 public:
  const std::vector<T>& CellData() const { return cellData; }
  // Always a full rebuild, back at the start of the list.
  void SetCellData(std::vector<T> data) {
    cellData = std::move(data);
    ReloadData(true);
  }

  std::vector<T> cellData;

 protected:
  int itemCount() const override { return static_cast<int>(cellData.size()); }
  void UpdateItem(RecyclingCell& cell, int index) override {
    if (auto* row = dynamic_cast<BaseCell<T>*>(&cell)) row->UpdateContent(cellData[index], index);
  }
};

}  // namespace shell
