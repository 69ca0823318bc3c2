/*
 * Checks the layout groups, the size fitter and the canvas scaler against numbers worked out by
 * hand. A test sets up a parent and its children, has the layout run, either at once through
 * LayoutRebuilder or in the next Step, and reads the rectangles back. Placed measures from the
 * parent's centre, so the tests add half the parent's size to compare from its edges. Reading a
 * rectangle before the layout has run would give the sizes the children were made with.
 */
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

using LayoutTest = UITest;

// Left, bottom, width and height of a rectangle in its parent's, whose pivot is at its centre.
std::array<float, 4> Placed(const Transform& rect) {
  // The local position is that of the rectangle's own pivot, so the part of the size that lies
  // before the pivot is taken off to reach the lower left corner.
  const Vector2 size = rect.size();
  const Vector2 corner = Vector2(rect.localPosition()) - size * rect.pivot;
  return {corner.x, corner.y, size.x, size.y};
}

TEST_F(LayoutTest, ARowSharesItsWidthByMinimumPreferredAndFlexibleSizes) {
  // At 300 wide, 125 are left over 175 and all go to the middle child: 60 + 125 = 185. At 135,
  // (135 - 95) / (175 - 95) is a half, so each child is halfway, 30, 40 and 30. At 205 with forced
  // expansion the 30 left are split into 10 each. Uncontrolled, three times 40 and two gaps make
  // 140, and aligned right they start at 300 - 5 - 140 = 155.
  struct Case {
    const char* name;
    float width;
    bool control;
    bool expand;
    TextAnchor alignment;
    std::array<float, 3> lefts;
    std::array<float, 3> widths;
  };
  // The children ask for minimum 20, 20, 20, preferred 40, 60, 40 and flexible 0, 1, 0; padding 10 and 5 each side,
  // spacing 10, so the row asks for 15 + 60 + 20 = 95 at least and 15 + 140 + 20 = 175 by preference.
  const Case cases[] = {
      {"preferred sizes and the rest to the flexible one",
       300,
       true,
       false,
       TextAnchor::UpperLeft,
       {10, 60, 255},
       {40, 185, 40}},
      {"halfway from minimum to preferred", 135, true, false, TextAnchor::UpperLeft, {10, 50, 100}, {30, 40, 30}},
      {"forced expansion shares the rest evenly", 205, true, true, TextAnchor::UpperLeft, {10, 70, 150}, {50, 70, 50}},
      {"uncontrolled children keep their size and are aligned",
       300,
       false,
       false,
       TextAnchor::UpperRight,
       {155, 205, 255},
       {40, 40, 40}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SceneObject& row = SceneObject::Create("row", &CanvasRect());
    row.transform().SetSize({test.width, 50});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 5, 0, 0};
    group.spacing = 10;
    group.childControlWidth = group.childControlHeight = test.control;
    group.childForceExpandWidth = group.childForceExpandHeight = test.expand;
    group.childAlignment = test.alignment;
    const float preferred[] = {40, 60, 40};
    std::vector<Transform*> children;
    for (int index = 0; index < 3; ++index) {
      SceneObject& child = SceneObject::Create("child", &row.transform());
      // Only the uncontrolled case keeps this size; in the others the group sets the width from
      // the element's values.
      child.transform().SetSize({40, 40});
      auto& element = child.AddComponent<LayoutElement>();
      element.minWidthValue = 20;
      element.preferredWidthValue = preferred[index];
      element.flexibleWidthValue = index == 1 ? 1 : 0;
      children.push_back(&child.transform());
    }
    LayoutRebuilder::Rebuild(row.transform());
    for (int index = 0; index < 3; ++index) {
      const std::array<float, 4> placed = Placed(*children[index]);
      EXPECT_FLOAT_EQ(placed[0] + test.width / 2, test.lefts[index]) << "child " << index;
      EXPECT_FLOAT_EQ(placed[2], test.widths[index]) << "child " << index;
    }
    // Destroy takes effect at the end of a frame, so the step clears the row before the next case
    // builds its own.
    row.Destroy();
    Step();
  }
}

TEST_F(LayoutTest, AFitterSizesAColumnOfTextsToWhatTheyAsk) {
  // The column starts with height 0, so all of its height comes from the fitter: three lines, two
  // gaps of 2 and 6 at top and bottom. The width stays 120, less 4 on each side, which leaves 112
  // for a line. The centre of the third line is 2.5 lines and two gaps below the top padding.
  Lua(R"(
    local E = CS.Engine
    local column = E.SceneObject("column", E.SceneObject.Find("Canvas").transform)
    column.transform.sizeDelta = {120, 0}
    local group = column:AddComponent(typeof(E.VerticalLayoutGroup))
    group.padding, group.spacing, group.childForceExpandHeight = {left = 4, right = 4, top = 6, bottom = 6}, 2, false
    column:AddComponent(typeof(E.ContentSizeFitter)).verticalFit = E.FitMode.PreferredSize
    for index = 1, 3 do
      local line = E.SceneObject("line", column.transform):AddComponent(typeof(E.Text))
      line.text, line.fontSize = index == 2 and "two words" or "one", 20
    end
    E.LayoutRebuilder.ForceRebuildLayoutImmediate(column.transform)
    local line = column.transform:GetChild(0):GetComponent(typeof(E.Text))
    local lineHeight = line.preferredHeight
    expect(column.transform.rect.height, 6 + 3 * lineHeight + 2 * 2 + 6)
    expect(line.transform.rect.width, 112)
    expect(column.transform:GetChild(2).localPosition.y, column.transform.rect.height / 2 - 6 - 2.5 * lineHeight - 4)
  )");
}

TEST_F(LayoutTest, AGridFillsItsCellsFromTheChosenCorner) {
  SceneObject& grid = SceneObject::Create("grid", &CanvasRect());
  // Just wide enough for two columns: 10 + 100 + 10 + 100 + 10 = 230.
  grid.transform().SetSize({230, 200});
  auto& layout = grid.AddComponent<GridLayoutGroup>();
  layout.cellSize = {100, 50};
  layout.spacing = {10, 10};
  layout.padding = {10, 10, 10, 10};
  layout.constraint = GridConstraint::FixedColumnCount;
  layout.constraintCount = 2;
  // The first cell sits at the right, with its left edge at 230 - 10 - 100 = 120, and the second
  // at 10. The fifth is alone in the third row and starts at the right again.
  layout.startCorner = GridCorner::UpperRight;
  std::vector<Transform*> cells;
  cells.reserve(5);
  for (int index = 0; index < 5; ++index) cells.push_back(&SceneObject::Create("cell", &grid.transform()).transform());
  Step();
  // From the grid's top left: right to left, then down.
  const std::array<std::array<float, 2>, 5> expected = {{{120, 10}, {10, 10}, {120, 70}, {10, 70}, {120, 130}}};
  for (int index = 0; index < 5; ++index) {
    const std::array<float, 4> placed = Placed(*cells[index]);
    // Half the grid is 115 x 100. Placed gives the bottom edge counted upwards from the centre, so
    // the distance from the top is 100 less the bottom and less the height.
    EXPECT_EQ((std::array{placed[0] + 115, 100 - placed[1] - placed[3], placed[2], placed[3]}),
              (std::array{expected[index][0], expected[index][1], 100.0F, 50.0F}))
        << "cell " << index;
  }
  // Five cells in two columns need three rows of 50 with a gap of 10 between them, 170 in all, and
  // 20 of padding.
  EXPECT_FLOAT_EQ(layout.preferredHeight(), 10 + 3 * 60 - 10 + 10);
}

TEST_F(LayoutTest, TheScalerKeepsTheReferenceWidthOrHeightOnScreen) {
  // On 1600 x 2200 the width alone would scale by about 2.22 and the height by about 1.50. A match
  // of 0.5 takes their geometric mean, about 1.83; Expand takes the smaller, so the whole
  // reference area fits, and Shrink the larger. The match value plays no part in those two modes.
  struct Case {
    Vector2 screen;
    float match;
    ScreenMatchMode mode;
    float scale;
  };
  const Case cases[] = {
      {{1080, 2400}, 0, ScreenMatchMode::MatchWidthOrHeight, 1.5F},
      {{1080, 2400}, 1, ScreenMatchMode::MatchWidthOrHeight, 2400 / 1465.0F},
      {{1600, 2200}, 0.5F, ScreenMatchMode::MatchWidthOrHeight, std::sqrt(1600 / 720.0F * 2200 / 1465.0F)},
      {{1600, 2200}, 0, ScreenMatchMode::Expand, 2200 / 1465.0F},
      {{1600, 2200}, 0, ScreenMatchMode::Shrink, 1600 / 720.0F},
  };
  auto& scaler = SceneObject::Find("Canvas")->AddComponent<CanvasScaler>();
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {720, 1465};
  for (const Case& test : cases) {
    scaler.matchWidthOrHeight = test.match;
    scaler.screenMatchMode = test.mode;
    // ScaleFor takes the screen as an argument, so these sizes are tried without changing the
    // test's own screen.
    EXPECT_FLOAT_EQ(scaler.ScaleFor(test.screen), test.scale) << test.screen.x << " x " << test.screen.y;
  }
  // On the 400 x 300 screen, by height: the canvas is 300 / 1465 pixels a unit and as wide as the screen allows.
  scaler.matchWidthOrHeight = 1;
  scaler.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Step();
  // The canvas is 400 * 1465 / 300, about 1953 units wide, and its position is the middle of the
  // screen in pixels.
  Lua(R"(
    local canvas = CS.Engine.SceneObject.Find("Canvas")
    expect({canvas:GetComponent(typeof(CS.Engine.Canvas)).scaleFactor, canvas.transform.rect.height}, {300 / 1465, 1465})
    expect({canvas.transform.rect.width, canvas.transform.position.x, canvas.transform.position.y}, {400 * 1465 / 300, 200, 150})
  )");
}

}  // namespace
}  // namespace engine
