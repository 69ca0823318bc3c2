/*
 * Sets up a list of 1000 rows from a script and follows it through filling, jumping, refreshing,
 * snapping and resetting. Rows are made on demand by the script's callback, and the indexes noted
 * in it show which rows the list asked for.
 */
#include "shell/ui/loop_list_views.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_scene.h"

namespace shell {
namespace {

using ScriptedListTest = engine::UITest;

TEST_F(ScriptedListTest, AScriptPreparesTheParametersAndFillsTheList) {
  engine::SceneObject& object = Box("list", {50, 0, 300, 300}, nullptr, false);
  engine::SceneObject& content = engine::SceneObject::Create("content", &object.transform());
  object.AddComponent<engine::ScrollRect>().content = content.transform();
  // The template belongs to no scene; this pointer keeps it alive while the list makes rows from
  // it.
  const std::shared_ptr<engine::SceneObject> row = engine::SceneObject::CreateDetached("row");
  row->transform().sizeDelta = {300, 50};
  auto& list = object.AddComponent<PavexUILoopListView>();
  list.itemTemplates = {*row};
  // The bottom edges meet, so that the last item can come to the snap point.
  list.viewSnapPivot = list.itemSnapPivot = {0.5F, 0};
  // Six rows of 50 fill the view of 300. Row 6 ends 50 beyond it, less than the tail distance of
  // 60, so row 7 is made too, and the list stops there.
  Lua(R"(
    list = CS.Engine.SceneObject.Find("list"):GetComponent(typeof(CS.Pavex.UI.PavexUILoopListView))
    list:PrepareParams(120, 60, 120, 60, 0.1, 0.5, 100, 50)
    made = {}
    list:InitListView(1000, function(self, index)
      made[#made + 1] = index
      local item = self:NewItem("row")
      item.sceneObject.name = "row " .. index
      return item
    end)
    expect({list.HasInit, list.params.newDistanceTail, list.params.defaultItemLength}, {true, 60, 50})
    expect(made, {0, 1, 2, 3, 4, 5, 6, 7})
    list:MovePanelToItemIndex(500, 0)
    local first = list.shownItems[1]
    expect({first.itemIndex, list:ShownItem(500).sceneObject.name}, {498, "row 500"})
    made = {}
    list:RefreshItemByItemIndex(501)
    expect(made, {501})
    list:RefreshAllShownItemWithFirstIndex(20)
    expect(list:ShownItem(20):GetComponent(typeof(CS.Engine.ListItem)).itemIndex, 20)
    list.itemSnapEnable = true
    list:MovePanelToItemIndex(980, 0)
    list:SetSnapTargetItemIndex(2000)
  )");
  // Gives the snap time to travel from row 980. The target 2000 lies past the end, so it comes to
  // rest at the last row, 999.
  Step(120);
  Lua(R"(
    expect(list.snapNearestIndex, 999)
    list:ResetListView()
    expect({list.HasInit, #list.shownItems}, {false, 0})
  )");
}

}  // namespace
}  // namespace shell
