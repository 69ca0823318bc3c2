#include "shell/ui/table_view_cell.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace shell {

void UITableViewCell::OnCreate() {
  engine::Transform* parent = transform().parent();
  tableView = parent ? parent->sceneObject().GetComponentInParent<UITableView>() : nullptr;
  // The look is sampled where the cell stands, not played on.
  if (animator) animator->speed = 0;
}

void UITableViewCell::OnEnable() {
  // Shows the moment where it stood; the offset of its type is in that already.
  Sample();
}

void UITableViewCell::UpdateContent(const std::shared_ptr<TableViewCellData>& data) {
  cellType = data ? data->cellType : -1;
  if (tableView) tableView->mOnUpdateCellContent(data.get(), this);
}

void UITableViewCell::UpdatePosition(float position) {
  currentPosition = position + (tableView ? tableView->GetCellOffset(cellType) : 0);
  Sample();
}

void UITableViewCell::LateUpdate() {
  if (!animator) return;
  const bool atMoment = animator->currentState() == kScrollState &&
                        std::abs(animator->normalizedTime() - std::max(currentPosition, 0.0F)) < 1e-5F;
  if (!atMoment) Sample();
}

void UITableViewCell::Sample() const {
  if (!animator || !animator->HasState(kScrollState)) return;
  animator->speed = 0;
  animator->Play(kScrollState, currentPosition);
}

}  // namespace shell
