/*
 * Feeds rows to the scroll view and keeps the view and its scroll controller at the same position.
 * Drags arrive through the controller's callback, set at creation; glides are stepped in Update,
 * which moves both. Fill the interval list before UpdateData, which measures the rows to size the
 * controller's range.
 */
#include "shell/ui/table_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "shell/ui/table_view_cell.h"

namespace shell {

void UITableView::OnCreate() {
  if (!scrollPositionController) return;
  // The callback holds the table weakly, so it neither keeps the table alive nor touches it once
  // it is gone.
  scrollPositionController->onUpdatePosition = [weak = weak_from_this()](float position) {
    if (const auto self = weak.lock()) static_cast<UITableView&>(*self).UpdatePosition(position);
  };
}

float UITableView::GetCellInterval(int index) const {
  if (index < 0 || index >= static_cast<int>(cellData.size()) || !cellData[index]) return cellInterval;
  const int type = cellData[index]->cellType;
  if (type < 0 || type >= static_cast<int>(CellIntervalList.size())) return cellInterval;
  return CellIntervalList[type];
}

float UITableView::GetCellOffset(int cellType) const {
  return cellType >= 0 && cellType < static_cast<int>(CellOffsetList.size()) ? CellOffsetList[cellType] : 0;
}

void UITableView::UpdateData(std::vector<std::shared_ptr<TableViewCellData>> data, float position) {
  SetData(std::move(data));
  const float standard = cellInterval;
  int countOffset = 0;
  float lastOffset = 0;
  if (standard > 0 && std::isfinite(standard)) {
    // The room that taller rows need beyond one default interval each, in default intervals.
    double extra = StartDataCountOffset;
    for (int index = 0; index < static_cast<int>(cellData.size()); ++index) {
      // With a default interval of 0.25, no start offset and one row of 0.375 among default rows,
      // extra is 0.5; the count offset rounds up to 1 and the last offset takes the 0.5 left over.
      extra += (LaidOutInterval(index) - standard) / standard;
    }
    countOffset = static_cast<int>(std::ceil(extra));
    lastOffset = static_cast<float>(countOffset - extra);
  } else {
    engine::Log::Error(
        base::Format("[UITableView] {0} needs a cell interval above 0, not {1}", sceneObject().name, standard));
  }
  UpdatePosition(position, true);
  if (engine::ScrollPositionController* controller = scrollPositionController.get()) {
    controller->dataCount = static_cast<int>(cellData.size());
    controller->dataCountOffset = countOffset;
    controller->lastItemOffset = lastOffset;
    controller->JumpTo(position);
  }
  mOnUpdateDataCompleted(1);
}

void UITableView::ScrollToPosition(float targetPosition, float duration) {
  scrollStartPosition = currentPosition();
  scrollTargetPosition = targetPosition;
  scrollDuration = duration;
  scrollTimer = 0;
  bAutoScrolling = true;
}

void UITableView::Update() {
  if (!bAutoScrolling) return;
  engine::ScrollPositionController* controller = scrollPositionController.get();
  if (controller && controller->dragging()) {
    bAutoScrolling = false;
    return;
  }
  scrollTimer += engine::Time::deltaTime();
  // A duration of 0 or less counts as done, so the glide lands in this frame. Half a second into a
  // 2-second glide from 1 to 5, the share is 0.25 and the position 2.
  const float done = scrollDuration > 0 ? std::clamp(scrollTimer / scrollDuration, 0.0F, 1.0F) : 1;
  const float position = scrollStartPosition + (scrollTargetPosition - scrollStartPosition) * done;
  UpdatePosition(position);
  // So that a later drag starts from here.
  if (controller) controller->JumpTo(position);
  if (scrollTimer >= scrollDuration) bAutoScrolling = false;
}

UITableViewCell* UITableView::GetCellBySequenceId(int dataIndex) const {
  return dynamic_cast<UITableViewCell*>(GetCell(dataIndex));
}

void UITableView::RegisterDragListener(base::Callback<void()> onBegin, base::Callback<void()> onEnd) {
  if (scrollPositionController) scrollPositionController->RegisterDragListener(std::move(onBegin), std::move(onEnd));
}

void UITableView::RemoveDragListener() {
  if (scrollPositionController) scrollPositionController->RemoveDragListener();
}

}  // namespace shell
