#include "shell/debug/recycling_list.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "engine/content/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace shell {

using engine::Transform;
using engine::Vector2;

void RecyclingCell::OnCreate() { rectTransform = Share(transform()); }

void RecyclingCell::SetAnchors(Vector2 min, Vector2 max) {
  transform().anchorMin = min;
  transform().anchorMax = max;
}

void RecyclingCell::SetOffsetVertical(float top, float bottom) {
  Transform& rect = transform();
  rect.SetOffsetMin({rect.offsetMin().x, bottom});
  rect.SetOffsetMax({rect.offsetMax().x, -top});
}

void RecyclingCell::SetOffsetHorizontal(float left, float right) {
  Transform& rect = transform();
  rect.SetOffsetMin({left, rect.offsetMin().y});
  rect.SetOffsetMax({-right, rect.offsetMax().y});
}

float RecyclingCell::Width() const { return transform().sizeDelta.x; }
void RecyclingCell::SetWidth(float width) { transform().sizeDelta.x = width; }
float RecyclingCell::Height() const { return transform().sizeDelta.y; }
void RecyclingCell::SetHeight(float height) { transform().sizeDelta.y = height; }

float RecyclingCell::Left() const { return transform().anchoredPosition.x + transform().rect().x; }
float RecyclingCell::Right() const { return transform().anchoredPosition.x + transform().rect().max().x; }
float RecyclingCell::Top() const { return transform().anchoredPosition.y + transform().rect().max().y; }
float RecyclingCell::Bottom() const { return transform().anchoredPosition.y + transform().rect().y; }

void RecyclingCell::SetLeft(float left) { transform().anchoredPosition = {left - transform().rect().x, 0}; }
void RecyclingCell::SetRight(float right) { transform().anchoredPosition = {right - transform().rect().max().x, 0}; }
void RecyclingCell::SetTop(float top) { transform().anchoredPosition = {0, top - transform().rect().max().y}; }
void RecyclingCell::SetBottom(float bottom) { transform().anchoredPosition = {0, bottom - transform().rect().y}; }

void RecyclingListCore::OnCreate() {
  rectTransform = Share(transform());
  scrollRect = sceneObject().GetComponent<engine::ScrollRect>();
  if (!scrollRect || !scrollRect->content) throw base::Error(sceneObject().name + " has no scroll area with content");
  Transform& content = Content();
  // The content hangs from the list's start edge.
  const bool reverse = scrollReverse;
  if (vertical()) {
    content.anchorMin = reverse ? Vector2(0, 0) : Vector2(0, 1);
    content.anchorMax = reverse ? Vector2(1, 0) : Vector2(1, 1);
  } else {
    content.anchorMin = reverse ? Vector2(1, 0) : Vector2(0, 0);
    content.anchorMax = reverse ? Vector2(1, 1) : Vector2(0, 1);
  }
  content.anchoredPosition = content.sizeDelta = {0, 0};
  scrollRect->onValueChanged.Add([weak = weak_from_this()](Vector2 position) {
    if (const auto self = weak.lock()) static_cast<RecyclingListCore&>(*self).OnScrolled(position);
  });
}

Transform& RecyclingListCore::Content() const {
  if (!scrollRect || !scrollRect->content) throw base::Error(sceneObject().name + " has no scroll area with content");
  return *scrollRect->content;
}

float RecyclingListCore::OwnSize(int axis) const { return transform().rect().size()[axis]; }

float RecyclingListCore::SizeOf(const RecyclingCell& cell) const { return GetCellSize(cell.dataIndex); }

float RecyclingListCore::ActiveHeadEdge() const {
  const Transform& content = Content();
  const Vector2 at = content.anchoredPosition;
  if (vertical()) return (scrollReverse ? content.sizeDelta.y - at.y : at.y) - activePadding;
  return (scrollReverse ? content.sizeDelta.x + at.x : -at.x) - activePadding;
}

float RecyclingListCore::ActiveTailEdge() const {
  const Transform& content = Content();
  const Vector2 at = content.anchoredPosition;
  if (vertical()) return (scrollReverse ? content.sizeDelta.y - at.y : at.y) + OwnSize(1) + activePadding;
  return (scrollReverse ? content.sizeDelta.x + at.x : -at.x) + OwnSize(0) + activePadding;
}

float RecyclingListCore::CellsHeadEdge() const {
  const engine::RectOffset& padding = contentPadding;
  if (cells.empty()) {
    if (vertical()) return static_cast<float>(scrollReverse ? padding.bottom : padding.top);
    return static_cast<float>(scrollReverse ? padding.right : padding.left);
  }
  const RecyclingCell& first = *cells.front();
  if (vertical()) return scrollReverse ? first.Bottom() : -first.Top();
  return scrollReverse ? -first.Right() : first.Left();
}

float RecyclingListCore::CellsTailEdge() const {
  const engine::RectOffset& padding = contentPadding;
  if (cells.empty()) {
    if (vertical()) return static_cast<float>(scrollReverse ? padding.top : padding.bottom);
    return static_cast<float>(scrollReverse ? padding.left : padding.right);
  }
  const RecyclingCell& last = *cells.back();
  if (vertical()) return scrollReverse ? last.Top() : -last.Bottom();
  return scrollReverse ? -last.Left() : last.Right();
}

void RecyclingListCore::Stretch(RecyclingCell& cell) const {
  const engine::RectOffset& padding = contentPadding;
  if (vertical()) {
    cell.SetOffsetHorizontal(static_cast<float>(padding.left), static_cast<float>(padding.right));
  } else {
    cell.SetOffsetVertical(static_cast<float>(padding.top), static_cast<float>(padding.bottom));
  }
}

void RecyclingListCore::PlaceAfter(RecyclingCell& cell, const RecyclingCell* previous) const {
  const engine::RectOffset& padding = contentPadding;
  if (vertical()) {
    scrollReverse ? cell.SetBottom(previous ? previous->Top() + spacing : static_cast<float>(padding.bottom))
                  : cell.SetTop(previous ? previous->Bottom() - spacing : -static_cast<float>(padding.top));
  } else {
    scrollReverse ? cell.SetRight(previous ? previous->Left() - spacing : -static_cast<float>(padding.right))
                  : cell.SetLeft(previous ? previous->Right() + spacing : static_cast<float>(padding.left));
  }
  Stretch(cell);
}

void RecyclingListCore::PlaceBefore(RecyclingCell& cell, const RecyclingCell& next) const {
  if (vertical()) {
    scrollReverse ? cell.SetTop(next.Bottom() - spacing) : cell.SetBottom(next.Top() + spacing);
  } else {
    scrollReverse ? cell.SetLeft(next.Right() + spacing) : cell.SetRight(next.Left() - spacing);
  }
  Stretch(cell);
}

void RecyclingListCore::UpdateCell(RecyclingCell& cell, int index) {
  cell.dataIndex = index;
  if (index < 0 || index >= itemCount()) {
    cell.sceneObject().SetActive(false);
    return;
  }
  vertical() ? cell.SetHeight(GetCellSize(index)) : cell.SetWidth(GetCellSize(index));
  UpdateItem(cell, index);
  cell.sceneObject().SetActive(true);
}

RecyclingCell& RecyclingListCore::CreateCell(int index) {
  if (!cellObject) throw base::Error(sceneObject().name + " has no row template");
  Transform& content = Content();
  engine::SceneObject& copy = engine::Instantiate(*cellObject, &content);
  auto* cell = copy.GetComponent<RecyclingCell>();
  if (!cell) {
    copy.Destroy();
    throw base::Error(cellObject->name + " is no row of a list");
  }
  cell->SetAnchors(content.anchorMin, content.anchorMax);
  UpdateCell(*cell, index);
  PlaceAfter(*cell, cells.empty() ? nullptr : cells.back().get());
  cells.push_back(Share(*cell));
  return *cell;
}

void RecyclingListCore::FillCells() {
  if (cells.empty()) CreateCell(0);
  // Rows that take no room would never cover the view; the list stops when a row gains nothing.
  while (ActiveTailEdge() >= CellsTailEdge() + spacing) {
    const float reached = CellsTailEdge();
    CreateCell(cells.back()->dataIndex + 1);
    if (!(CellsTailEdge() > reached)) break;
  }
}

void RecyclingListCore::ReuseCells(Vector2 delta) {
  if (cells.empty()) return;
  float moved = vertical() ? delta.y : delta.x;
  if (scrollReverse) moved = -moved;
  const bool toFront = vertical() ? moved > 0 : moved < 0;
  const bool toEnd = vertical() ? moved < 0 : moved > 0;
  // Each move must bring the rows' edge nearer the active edge, or the loop ends.
  while (toFront && ActiveTailEdge() <= CellsTailEdge() - SizeOf(*cells.back())) {
    const float reached = CellsTailEdge();
    MoveCellLastToFirst();
    if (!(CellsTailEdge() < reached)) break;
  }
  while (toEnd && ActiveHeadEdge() >= CellsHeadEdge() + SizeOf(*cells.front())) {
    const float reached = CellsHeadEdge();
    MoveCellFirstToLast();
    if (!(CellsHeadEdge() > reached)) break;
  }
}

void RecyclingListCore::MoveCellFirstToLast() {
  if (cells.empty()) return;
  const Handle<RecyclingCell> first = cells.front();
  cells.pop_front();
  UpdateCell(*first, (cells.empty() ? first : cells.back())->dataIndex + 1);
  PlaceAfter(*first, cells.empty() ? nullptr : cells.back().get());
  cells.push_back(first);
}

void RecyclingListCore::MoveCellLastToFirst() {
  if (cells.empty()) return;
  const Handle<RecyclingCell> last = cells.back();
  cells.pop_back();
  if (cells.empty()) {
    UpdateCell(*last, last->dataIndex - 1);
  } else {
    UpdateCell(*last, cells.front()->dataIndex - 1);
    PlaceBefore(*last, *cells.front());
  }
  cells.push_front(last);
}

void RecyclingListCore::OnScrolled(Vector2 position) {
  ReuseCells(position - scrollPosition);
  FillCells();
  scrollPosition = position;
}

void RecyclingListCore::UpdateCells() {
  const RecyclingCell* previous = nullptr;
  for (const Handle<RecyclingCell>& cell : cells) {
    UpdateCell(*cell, previous ? previous->dataIndex + 1 : cell->dataIndex);
    PlaceAfter(*cell, previous);
    previous = cell.get();
  }
}

void RecyclingListCore::ReloadData(bool isReset) {
  // The layout pass fits the canvas only later in the frame, and a list that was just shown has not been fitted yet.
  if (engine::Canvas* canvas = engine::Canvas::RootOf(transform())) {
    if (auto* scaler = canvas->sceneObject().GetComponent<engine::CanvasScaler>()) scaler->Apply();
    canvas->FitToScreen();
  }
  const int count = itemCount();
  const int axis = vertical() ? 1 : 0;
  float length =
      vertical() ? static_cast<float>(contentPadding.vertical()) : static_cast<float>(contentPadding.horizontal());
  for (int index = 0; index < count; ++index) length += GetCellSize(index) + (index > 0 ? spacing : 0);
  Transform& content = Content();
  content.sizeDelta[axis] = std::max(length, OwnSize(axis));

  if (!isReset) {
    UpdateCells();
    FillCells();
    return;
  }
  for (const Handle<RecyclingCell>& cell : std::exchange(cells, {})) {
    if (!cell) continue;
    cell->sceneObject().SetActive(false);
    cell->sceneObject().Destroy();
  }
  scrollRect->SetNormalizedPosition(content.anchorMin);
  scrollRect->onValueChanged.Raise(scrollRect->normalizedPosition());
}

}  // namespace shell
