/*
 * Drives a UITableView from Lua, as scripts do, and checks from C++ where its cells stand and what
 * range its scroll controller has. SetUp builds one table and one template cell and leaves the Lua
 * globals table, completed and Rows behind, on which the tests rely. A test sets intervals or
 * offsets, calls UpdateData or scrolls, then reads the layout back through Cells(). The animation
 * clip makes a cell's y a straight function of its place in the view, so layout faults show up as
 * plain numbers.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/ui/ui_scene.h"
#include "shell/ui/table_view_cell.h"

namespace shell {
namespace {

using engine::SceneObject;

// A table 300 high at x 50 to 350 of the screen with a default interval of 0.25 and no offset; its cells' "scroll"
// state moves them from y 150 at 0 down to -150 at 1, so that where a cell stands shows where it is. A script fills
// each cell with its row's index.
class TableViewTest : public engine::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    _cell = SceneObject::CreateDetached("cell");
    _cell->transform().sizeDelta = {300, 60};
    auto& animator = _cell->AddComponent<engine::Animator>();
    const auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "scroll";
    clip->length = 1;
    // y is 150 - 300 x the scroll value, so a cell at 0.35 of the view stands at 150 - 105 = 45.
    // The expected positions in the tests below come from this line.
    clip->curves = {{"", "Engine.Transform", "anchoredPosition.y", engine::AnimationCurve::Linear(0, 150, 1, -150)}};
    animator.clips = {clip};
    _cell->AddComponent<UITableViewCell>().animator = animator;

    SceneObject& object = Box("table", {50, 0, 300, 300}, nullptr, false);
    // Inactive while the components are added, so that their fields and the links between them are
    // set before the object is activated at the end.
    object.SetActive(false);
    auto& controller = object.AddComponent<engine::ScrollPositionController>();
    controller.scrollSensitivity = 4;  // A drag across the view passes the four cells that it shows.
    auto& table = object.AddComponent<UITableView>();
    table.scrollPositionController = controller;
    table.cellInterval = 0.25F;
    table.cellOffset = 0;
    table.cellBase = *_cell;
    object.SetActive(true);
    // ipairs counts from 1 while row indices count from 0, hence index - 1. The names are global
    // because later Lua calls in the tests use them; completed gathers the codes in the order they
    // arrive.
    Lua(R"(
      table = CS.Engine.SceneObject.Find("table"):GetComponent(typeof(CS.Pavex.UITableView))
      completed = {}
      table.mOnUpdateCellContent = function(data, cell) cell.IntData1 = data.cellIndex end
      table.mOnUpdateDataCompleted = function(code) completed[#completed + 1] = code end
      function Rows(types)
        local rows = {}
        for index, type in ipairs(types) do
          local row = CS.Pavex.TableViewCellData()
          row.cellIndex, row.cellType = index - 1, type
          rows[index] = row
        end
        return rows
      end
    )");
  }

  // Looks the table up afresh and dereferences the result unchecked, so it needs the object named
  // "table" that SetUp makes.
  UITableView& Table() { return *SceneObject::Find("table")->GetComponent<UITableView>(); }

  // The y of the cell showing each row that is in view, from the first.
  std::vector<std::pair<int, float>> Cells() {
    // Rows out of view yield no cell and are left out, so the result tells both which rows are
    // shown and where. The y is rounded to a thousandth, which lets the tests compare floats for
    // equality.
    std::vector<std::pair<int, float>> cells;
    for (int row = 0; row < static_cast<int>(Table().cellData.size()); ++row) {
      if (const UITableViewCell* cell = Table().GetCellBySequenceId(row)) {
        EXPECT_EQ(cell->IntData1, row) << "filled by the script";
        cells.emplace_back(row, std::round(cell->transform().anchoredPosition.y * 1000) / 1000);
      }
    }
    return cells;
  }

 private:
  // Owns the detached template cell for the length of the test.
  std::shared_ptr<SceneObject> _cell;
};

// Rows 1 and 2 are of type 1 and take 0.375 instead of 0.25. Together they are 0.25 longer than
// default rows, which is one default interval: the count offset of 1 at a start offset of 0. A
// start offset of 0.25 adds one more.
TEST_F(TableViewTest, TallerRowsWidenTheControllersRange) {
  const struct {
    float startOffset;
    int countOffset;
    float lastOffset;
  } kCases[] = {{0, 1, 0}, {0.25F, 2, 0.75F}, {-1, 0, 0}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.startOffset);
    Table().StartDataCountOffset = test.startOffset;
    Lua("table.CellIntervalList = {0.25, 0.375}; table:UpdateData(Rows({0, 1, 1, 0}), 0)");
    const engine::ScrollPositionController& controller = *Table().scrollPositionController;
    EXPECT_EQ(controller.dataCount, 4);
    EXPECT_EQ(controller.dataCountOffset, test.countOffset);
    EXPECT_FLOAT_EQ(controller.lastItemOffset, test.lastOffset);
  }
  // One completion with code 1 came from each of the three UpdateData calls. Arguments outside the
  // lists fall back to the default interval or to an offset of 0. GetCellOffset(2) is 0 although
  // row 2 is of type 1, so its argument is a type and not a row.
  Lua(R"(
    expect(completed, {1, 1, 1})
    expect({table:GetCellInterval(-1), table:GetCellInterval(1), table:GetCellInterval(4)}, {0.25, 0.375, 0.25})
    table.CellOffsetList = {0, 0.1}
    expect({table:GetCellOffset(1), table:GetCellOffset(2), table:GetCellOffset(-1)}, {0.1, 0, 0})
  )");
}

TEST_F(TableViewTest, CellsStandWhereTheirIntervalsPutThemAndTheirTypeOffsetsThem) {
  Lua("table.CellIntervalList = {0.25, 0.5}; table.CellOffsetList = {0, 0.1}; table:UpdateData(Rows({0, 1, 0, 0, 0}), "
      "0)");
  using Standing = std::vector<std::pair<int, float>>;
  // Rows stand at 0, 0.25, 0.75 and 1; the second is of type 1, 0.1 further on.
  EXPECT_EQ(Cells(), (Standing{{0, 150}, {1, 45}, {2, -75}, {3, -150}}));
  // Position 2 moves the rows back by 2 x 0.25 and the new offset moves them on by 0.25, a quarter
  // back in sum. Row 1 goes from 0.35 to 0.1, so y is 120, and row 0 leaves the view.
  Lua("table:UpdateCellOffset(0.25); table:UpdateData(table.cellData, 2)");
  EXPECT_EQ(Cells(), (Standing{{1, 120}, {2, 0}, {3, -75}, {4, -150}})) << "two cells on, and a quarter back";
  EXPECT_FLOAT_EQ(Table().GetTableViewPosition(), 2);
}

TEST_F(TableViewTest, AnAnimatedScrollMovesTheControllerTooSoThatADragGoesOnFromThere) {
  Lua(R"(
    table.scrollPositionController.inertia = false
    table:UpdateData(Rows({0, 0, 0, 0, 0, 0, 0, 0}), 0)
    table:ScrollToPosition(1, 0)
  )");
  Step();
  EXPECT_FLOAT_EQ(Table().GetTableViewPosition(), 1) << "a time of 0 arrives in the next frame";
  EXPECT_FLOAT_EQ(Table().scrollPositionController->position(), 1);

  Lua("table:ScrollToPosition(3, 0.5)");
  // 15 frames of 1/60 s are 0.25 s of the 0.5 s scroll, so it is midway from 1 to 3. The 20 frames
  // after that run past its end.
  Step(15, 1.0 / 60);
  EXPECT_NEAR(Table().GetTableViewPosition(), 2, 1e-4) << "half way after 0.25 s";
  Step(20, 1.0 / 60);
  EXPECT_FLOAT_EQ(Table().GetTableViewPosition(), 3);
  Lua(R"(
    began, ended = 0, 0
    table:RegisterDragListener(function() began = began + 1 end, function() ended = ended + 1 end)
  )");
  // A drag of a quarter of the view up passes one cell.
  Pointer(200, 100, true);
  // From 100 to 175 is 75 of the view's 300 units; times the sensitivity of 4 that is one cell.
  Pointer(200, 140, true);
  Pointer(200, 175, true);
  Pointer(200, 175, false);
  EXPECT_NEAR(Table().GetTableViewPosition(), 4, 1e-4) << "from 3, where the scroll left the controller";
  Step(60);
  EXPECT_FLOAT_EQ(Table().GetTableViewPosition(), 4) << "snapped to the whole cell";
  Lua("expect({began, ended}, {1, 1}); table:RemoveDragListener()");
  // The same distance the other way takes the table from 4 back to 3, while the counters stay at 1
  // because the listeners are gone.
  Pointer(200, 175, true);
  Pointer(200, 100, true);
  Pointer(200, 100, false);
  Step(60);
  Lua("expect({began, ended}, {1, 1})");
  EXPECT_FLOAT_EQ(Table().GetTableViewPosition(), 3);
}

TEST_F(TableViewTest, AnIntervalOfNothingIsAnErrorAndLaysTheRowsOutAtTheDefault) {
  const struct {
    const char* setup;
    const char* error;
  } kCases[] = {
      {"table.CellIntervalList = {0}", "item 0 of table has the interval 0; it takes 0.25"},
      {"table.CellIntervalList = {-1}", "item 0 of table has the interval -1; it takes 0.25"},
      {"table.cellInterval = 0", "needs a cell interval above 0, not 0"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.setup);
    Lua(test.setup);
    Lua("table:UpdateData(Rows({0, 0, 0}), 0)");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(test.error)));
    const engine::ScrollPositionController& controller = *Table().scrollPositionController;
    // Dividing by an interval of 0 would give infinity or NaN, so the checks ask for finite
    // numbers and at least one cell rather than for exact places.
    EXPECT_TRUE(std::isfinite(controller.lastItemOffset));
    EXPECT_TRUE(std::isfinite(controller.maxPosition()));
    const std::vector<std::pair<int, float>> cells = Cells();
    EXPECT_FALSE(cells.empty());
    for (const auto& [row, y] : cells) EXPECT_TRUE(std::isfinite(y)) << row;
    // The cases share one table, so the settings go back to those of SetUp before the next.
    Lua("table.cellInterval = 0.25; table.CellIntervalList = {}");
  }
}

}  // namespace
}  // namespace shell
