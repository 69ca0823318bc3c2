#include "engine/ui/position_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/content/instantiate.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// What a view lays out for an interval that cannot be: one item fills the path.
constexpr float kFallbackInterval = 1;

bool Valid(float interval) { return interval > 0 && std::isfinite(interval); }

}  // namespace

float PositionScrollViewBase::GetCellInterval(int) const { return cellInterval; }

float PositionScrollViewBase::defaultInterval() const { return Valid(cellInterval) ? cellInterval : kFallbackInterval; }

float PositionScrollViewBase::LaidOutInterval(int index) const {
  const float interval = GetCellInterval(index);
  return Valid(interval) ? interval : defaultInterval();
}

void PositionScrollViewBase::LayOut() {
  if (!Valid(cellInterval)) {
    Log::Error(base::Format("[PositionScrollView] the cell interval of {0} must be above 0, not {1}; it takes {2}",
                            sceneObject().name, cellInterval, kFallbackInterval));
  }
  const int count = dataCount();
  _intervals.assign(count, 0);
  _starts.assign(count + 1, 0);
  for (int index = 0; index < count; ++index) {
    const float interval = GetCellInterval(index);
    if (!Valid(interval) && Valid(cellInterval)) {
      Log::Error(base::Format("[PositionScrollView] item {0} of {1} has the interval {2}; it takes {3}", index,
                              sceneObject().name, interval, defaultInterval()));
    }
    _intervals[index] = LaidOutInterval(index);
    _starts[index + 1] = _starts[index] + _intervals[index];
  }
}

PositionScrollCellBase* PositionScrollViewBase::MakeCell() {
  if (!cellBase) {
    Log::Error("[PositionScrollView] " + sceneObject().name + " has no cell template");
    return nullptr;
  }
  SceneObject& copy = Instantiate(*cellBase, cellContainer ? cellContainer.get() : &transform());
  auto* cell = copy.GetComponent<PositionScrollCellBase>();
  if (!cell) {
    Log::Error("[PositionScrollView] the cell template of " + sceneObject().name + " has no cell component");
    copy.Destroy();
    return nullptr;
  }
  copy.SetActive(false);
  return cell;
}

void PositionScrollViewBase::UpdatePosition(float position, bool forceUpdateContents) {
  _currentPosition = position;
  if (static_cast<int>(_starts.size()) != dataCount() + 1) LayOut();
  const int count = dataCount();
  const float origin = position * defaultInterval() - cellOffset;
  // The first item that stands at 0 or beyond, then those up to 1.
  const auto first = static_cast<int>(std::lower_bound(_starts.begin(), _starts.end() - 1, origin) - _starts.begin());
  int end = first;
  while (end < count && _starts[end] - origin <= 1) ++end;
  const int shown = end - first;

  while (static_cast<int>(_cells.size()) < shown) {
    PositionScrollCellBase* cell = MakeCell();
    if (!cell) return;
    _cells.emplace_back(cell);
  }
  // An item keeps its cell while it stays in view: the cells take the items by their indices in turn.
  const auto cells = static_cast<int>(_cells.size());
  std::vector<bool> used(cells, false);
  for (int index = first; index < end; ++index) used[index % cells] = true;
  for (int slot = 0; slot < cells; ++slot) {
    if (!used[slot] && _cells[slot]) _cells[slot]->sceneObject().SetActive(false);
  }
  for (int index = first; index < end; ++index) {
    PositionScrollCellBase* cell = _cells[index % cells].get();
    if (!cell) continue;
    cell->sceneObject().SetActive(true);
    if (forceUpdateContents || cell->_dataIndex != index) {
      cell->_dataIndex = index;
      Guarded([&] { UpdateCellContent(*cell, index); });
    }
    Guarded([&] { cell->UpdatePosition(_starts[index] - origin); });
  }
}

PositionScrollCellBase* PositionScrollViewBase::GetCell(int dataIndex) const {
  for (const Handle<PositionScrollCellBase>& cell : _cells) {
    if (cell && cell->dataIndex() == dataIndex && cell->sceneObject().activeSelf()) return cell.get();
  }
  return nullptr;
}

}  // namespace engine
