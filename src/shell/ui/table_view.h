// A table for scripts on the position-driven scroll view: each row is a `TableViewCellData` that the script makes,
// rows of different types take different intervals and offsets, the script fills the cells as they show rows, and
// the view can glide to a position over a time. Its scroll controller moves it as it is dragged.
#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "engine/ui/position_scroll_view.h"
#include "engine/ui/scroll_position_controller.h"

namespace shell {

using engine::Handle;

class UITableViewCell;

class TableViewCellData final : public reflect::Object {
 public:
  int cellIndex = 0;
  int cellType = -1;  // Below 0: the default type.
};

class UITableView final : public engine::PositionScrollView<std::shared_ptr<TableViewCellData>> {
 public:
  // Keeps the rows, sizes the controller's range for the rows' intervals, shows them at `position` and moves the
  // controller there.
  void UpdateData(std::vector<std::shared_ptr<TableViewCellData>> data, float position);
  // Glides from where the view is to `targetPosition` over `duration` seconds of game time; the controller follows,
  // and a drag takes over.
  void ScrollToPosition(float targetPosition, float duration);

  UITableViewCell* GetCellBySequenceId(int dataIndex) const;
  float GetCellInterval(int index) const override;
  float GetCellOffset(int cellType) const;
  float GetTableViewPosition() const { return currentPosition(); }
  void UpdateCellOffset(float offset) { cellOffset = offset; }
  void RegisterDragListener(base::Callback<void()> onBegin, base::Callback<void()> onEnd);
  void RemoveDragListener();

  Handle<engine::ScrollPositionController> scrollPositionController;
  std::vector<float> CellIntervalList;  // By cell type.
  std::vector<float> CellOffsetList;    // By cell type.
  float StartDataCountOffset = 0;
  float TestData = 0;
  base::Callback<void(TableViewCellData*, UITableViewCell*)> mOnUpdateCellContent;
  base::Callback<void(int)> mOnUpdateDataCompleted;
  base::Callback<void()> onBeginDrag;
  base::Callback<void()> onEndDrag;
  bool bAutoScrolling = false;
  float scrollTimer = 0;
  float scrollStartPosition = 0;
  float scrollTargetPosition = 0;
  float scrollDuration = 0;

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace shell
