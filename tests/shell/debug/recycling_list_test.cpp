#include "engine/ui/canvas.h"
#include "shell/debug/console_list_view.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

// A vertical list 400 units tall on a canvas of the same size, with rows made in code.
class RecyclingListTest : public support::PlayerTest {
 protected:
  RecyclingListTest() {
    settings.device.width = 300;
    settings.device.height = 400;
  }

  ConsoleLoopListView& MakeList(float rowSize, float spacing) {
    engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& object = engine::SceneObject::Create("list", &canvas.transform());
    object.transform().anchorMin = {0, 0};
    object.transform().anchorMax = {1, 1};
    engine::SceneObject& content = engine::SceneObject::Create("content", &object.transform());
    content.transform().pivot = {0.5F, 1};
    auto& scroll = object.AddComponent<engine::ScrollRect>();
    scroll.content = content.transform();
    scroll.horizontal = false;

    engine::SceneObject& row = engine::SceneObject::Create("row", &content.transform());
    row.transform().sizeDelta = {0, rowSize};
    row.AddComponent<ConsoleCellView>();
    row.SetActive(false);

    auto& list = object.AddComponent<ConsoleLoopListView>();
    list.cellObject = row;
    list.defaultCellSize = rowSize;
    list.spacing = spacing;
    return list;
  }

  static std::vector<LogInfo> Lines(int count) {
    std::vector<LogInfo> lines(count);
    for (int index = 0; index < count; ++index) lines[index].LogString = std::to_string(index);
    return lines;
  }

  // The item of each row, from the top; -1 for an inactive row.
  static std::vector<int> Rows(const ConsoleLoopListView& list) {
    std::vector<int> rows;
    for (const Handle<RecyclingCell>& cell : list.cells) {
      rows.push_back(cell->sceneObject().activeSelf() ? cell->dataIndex : -1);
    }
    return rows;
  }
};

TEST_F(RecyclingListTest, RowsCoverTheViewAndScrollingFarRecyclesSeveralAtOnce) {
  ConsoleLoopListView& list = MakeList(80, 20);
  list.UpdateCellData({});
  EXPECT_EQ(Rows(list), std::vector<int>({-1, -1, -1, -1, -1})) << "an empty list still covers the view";

  list.UpdateCellData(Lines(50));
  EXPECT_EQ(Rows(list), std::vector<int>({0, 1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(list.scrollRect->content->sizeDelta.y, 50 * 80 + 49 * 20);

  list.scrollRect->SetVerticalNormalizedPosition(1 - 1000.0F / (4980 - 400));  // Ten rows down.
  EXPECT_EQ(Rows(list), std::vector<int>({10, 11, 12, 13, 14}));
  list.scrollRect->SetVerticalNormalizedPosition(1);
  EXPECT_EQ(Rows(list), std::vector<int>({-1, 0, 1, 2, 3, 4})) << "a row moved before the first item is inactive";

  list.scrollRect->SetVerticalNormalizedPosition(0.5F);
  list.UpdateCellData(Lines(3));
  EXPECT_FLOAT_EQ(list.scrollRect->verticalNormalizedPosition(), 1) << "new data starts at the top";
  EXPECT_EQ(Rows(list), std::vector<int>({0, 1, 2, -1, -1}));
}

TEST_F(RecyclingListTest, RowsThatTakeNoRoomEndTheFillingInsteadOfLoopingForEver) {
  struct Case {
    float rowSize;
    float spacing;
  };
  for (const Case item : {Case{0, 0}, Case{-30, 10}, Case{10, -10}, Case{-5, -5}}) {
    ConsoleLoopListView& list = MakeList(item.rowSize, item.spacing);
    list.UpdateCellData(Lines(1000));
    EXPECT_LE(list.cells.size(), 2U) << item.rowSize << " + " << item.spacing;
    list.scrollRect->SetVerticalNormalizedPosition(0.3F);
    list.ReuseCells({0, 1});
    list.ReuseCells({0, -1});
    list.sceneObject().transform().parent()->sceneObject().Destroy();
    Step();
  }
}

}  // namespace
}  // namespace shell
