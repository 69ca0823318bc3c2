// A cell of a `UITableView`: the table's script fills it through the table and keeps its own values in the slots
// below; its look is its animator's state "scroll" sampled at where the cell stands, never played.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "shell/ui/table_view.h"

namespace shell {

class UITableViewCell final : public engine::PositionScrollCell<std::shared_ptr<TableViewCellData>> {
 public:
  static constexpr const char* kScrollState = "scroll";

  // Takes the row's type and lets the table's script fill the cell.
  void UpdateContent(const std::shared_ptr<TableViewCellData>& data) override;
  // Stands at the position plus its type's offset, and shows that moment of "scroll".
  void UpdatePosition(float position) override;

  // For the script's own use.
  int IntData1 = 0;
  int IntData2 = 0;
  std::string StringData1;
  std::string StringData2;
  float FloatData1 = 0;
  float FloatData2 = 0;
  std::vector<Handle<engine::Transform>> ItemList;

  int cellType = -1;
  Handle<UITableView> tableView;
  Handle<engine::Animator> animator;
  float currentPosition = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  // Keeps the animator at the cell's moment, should anything else have played it.
  void LateUpdate() override;
  void Sample() const;
};

}  // namespace shell
