/*
 * Drives ListView through the frames of the UITest fixture and checks which items it shows and
 * where they lie. Most tests build a list with MakeList, hand Initialize a factory, and then move
 * the content or ask for a refresh, reading the result through Shown or Indices. What Initialize
 * and the refreshing calls do is read back at once, while a move is followed by Step before
 * anything is checked. The last test needs no list: it drags a bare ScrollRect with the pointer.
 */
#include "engine/ui/list_view.h"

#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

// A list over the screen's middle, 300 units along its axis, on a scroll area; items are made from the templates
// "row" (100 long) and "tall" (150 long), every third one tall unless the test's factory says otherwise.
class ListViewTest : public UITest {
 protected:
  // Initialize is left to the caller, so that a test can first change the templates' sizes or turn
  // snapping on.
  ListView& MakeList(ListArrangement arrangement = ListArrangement::TopToBottom) {
    const bool across = arrangement == ListArrangement::LeftToRight || arrangement == ListArrangement::RightToLeft;
    // Both rectangles are 300 long along the scrolling axis, so one set of expected starts serves
    // all four arrangements. No probe is attached, so the pointer leaves no notes in the log.
    SceneObject& object = Box("list", across ? Rect{50, 50, 300, 200} : Rect{50, 0, 300, 300}, nullptr, false);
    object.AddComponent<RectMask>();
    SceneObject& content = SceneObject::Create("content", &object.transform());
    // Anchors at opposite corners of the parent make the content follow the list's own size.
    content.transform().anchorMin = {0, 0};
    content.transform().anchorMax = {1, 1};
    object.AddComponent<ScrollRect>().content = content.transform();
    ListView& list = object.AddComponent<ListView>();
    list.arrangement = arrangement;
    list.itemTemplates = {Template("row", 100, across), Template("tall", 150, across)};
    return list;
  }

  // The returned reference stays good when a later template makes the vector grow, as the vector
  // holds shared pointers and the objects themselves do not move. The size across the axis equals
  // that of the view: 200 high in a sideways list, 300 wide in an upright one.
  SceneObject& Template(const char* name, float length, bool across) {
    _templates.push_back(SceneObject::CreateDetached(name));
    SceneObject& prefab = *_templates.back();
    prefab.transform().sizeDelta = across ? Vector2(length, 200) : Vector2(300, length);
    prefab.AddComponent<Image>();
    return prefab;
  }

  // A null item is how the factory says that the list ends there. With the default lastIndex only
  // negative indices are refused, so the end must come from the count given to Initialize.
  static ListView::ItemFactory Factory(int lastIndex = INT32_MAX) {
    return [lastIndex](ListView* list, int index) -> ListItem* {
      if (index < 0 || index > lastIndex) return nullptr;
      return list->NewItem(index % 3 == 2 ? "tall" : "row");
    };
  }

  // The indices shown, and where each starts from the view's start edge.
  static std::vector<std::pair<int, float>> Shown(const ListView& list) {
    std::vector<std::pair<int, float>> shown;
    const Vector2 view = list.scrollRect()->view().size();
    for (const ListItem* item : list.shownItems()) {
      // Corners run from the bottom left clockwise, and positions are taken from the view's top
      // left with y pointing up. In a view 300 high, an item 100 below the top has corner(1).y =
      // -100 and starts at 100; for BottomToTop, an item resting on the bottom has corner(0).y =
      // -300 and starts at 0.
      const auto corner = [&](int which) { return list.ItemCornerInView(*item, which); };
      float start = 0;
      switch (list.arrangement) {
        case ListArrangement::TopToBottom: start = -corner(1).y; break;
        case ListArrangement::BottomToTop: start = view.y + corner(0).y; break;
        case ListArrangement::LeftToRight: start = corner(1).x; break;
        case ListArrangement::RightToLeft: start = view.x - corner(2).x; break;
      }
      // Rounded to a thousandth, as distances travelled far lose that much.
      shown.emplace_back(item->itemIndex(), std::round(start * 1000) / 1000);
    }
    return shown;
  }

  static std::vector<int> Indices(const ListView& list) {
    std::vector<int> indices;
    for (const ListItem* item : list.shownItems()) indices.push_back(item->itemIndex());
    return indices;
  }

  // Counts all children of the content, not just those in shownItems, so that objects made
  // needlessly show up in the count.
  static int ItemObjects(const ListView& list) { return list.scrollRect()->content->childCount(); }

 private:
  // Owns the detached templates for the length of the test, since Template hands out only
  // references.
  std::vector<std::shared_ptr<SceneObject>> _templates;
};

ListViewParams WithDefaultLength(float length) {
  ListViewParams params;
  params.defaultItemLength = length;
  return params;
}

TEST_F(ListViewTest, ItemsCoverTheViewAndBeyondAndAreReusedAsTheContentMoves) {
  ListView& list = MakeList();
  // The default of 350 / 3 is the mean of the factory's lengths 100, 100 and 150, so a position
  // guessed far away stays near the real one.
  list.Initialize(1000, Factory(), WithDefaultLength(350.0F / 3));
  using Starts = std::vector<std::pair<int, float>>;
  // The view ends at 300, so items are wanted up to 500: item 4 starts at 450 and ends at 550, and
  // no item 5 is needed.
  EXPECT_EQ(Shown(list), (Starts{{0, 0}, {1, 100}, {2, 200}, {3, 350}, {4, 450}}))
      << "made up to 200 past the view's end";

  // The moves add up: the first two leave the view at 250 and then 450 along the content. The two
  // huge ones go far past either end and rely on the list to hold the content there.
  const struct {
    float move;
    std::vector<int> indices;
  } kMoves[] = {
      {250, {0, 1, 2, 3, 4, 5, 6}},          // Item 0 ends 150 before the view: kept.
      {200, {1, 2, 3, 4, 5, 6, 7, 8}},       // It ends 350 before: put away.
      {3500, {32, 33, 34, 35, 36, 37, 38}},  // Past every item: guessed from the default length.
      {-200, {30, 31, 32, 33, 34, 35, 36, 37}},
      {2e5F, {995, 996, 997, 998, 999}},  // To the end, which holds the content.
      {-3e5F, {0, 1, 2, 3, 4}},           // And to the start.
  };
  int mostObjects = 0;
  for (const auto& move : kMoves) {
    SCOPED_TRACE(move.move);
    list.scrollRect()->MoveBy({0, move.move});
    Step();
    EXPECT_EQ(Indices(list), move.indices);
    mostObjects = std::max(mostObjects, ItemObjects(list));
  }
  EXPECT_EQ(Shown(list).front(), std::make_pair(0, 0.0F));
  // No row of the table shows more than eight items, so 12 leaves room for a few that are put away
  // but would be passed if each move made new objects.
  EXPECT_LE(mostObjects, 12) << "items are put away and shown again, not made anew";
}

TEST_F(ListViewTest, TheListsEndsHoldItsContentInEveryArrangement) {
  const ListArrangement kArrangements[] = {ListArrangement::TopToBottom, ListArrangement::BottomToTop,
                                           ListArrangement::LeftToRight, ListArrangement::RightToLeft};
  for (const ListArrangement arrangement : kArrangements) {
    SCOPED_TRACE(static_cast<int>(arrangement));
    ListView& list = MakeList(arrangement);
    // Seven items with no bound but the factory's: 100 100 150 100 100 150 100, 800 in all.
    list.Initialize(-1, Factory(6));
    const Vector2 along = list.axis() == 0 ? Vector2(1, 0) : Vector2(0, 1);
    const float towardsEnd =
        arrangement == ListArrangement::TopToBottom || arrangement == ListArrangement::LeftToRight ? 1.0F : -1.0F;
    // Moving the content back against the order of the items shows the later ones.
    const float later = list.axis() == 0 ? -towardsEnd : towardsEnd;
    // Only 800 - 300 = 500 can be scrolled, so 5000 makes the list reach for indices that the
    // factory refuses.
    list.scrollRect()->MoveBy(along * (later * 5000));
    Step();
    EXPECT_EQ(Indices(list), (std::vector<int>{2, 3, 4, 5, 6})) << "the end is found past a guess beyond it";
    // Scrolled by 500, item 6 moves from 700 to 200, and its 100 units end at 300.
    EXPECT_FLOAT_EQ(Shown(list).back().second, 200) << "the last item ends at the view's end";
    list.scrollRect()->MoveBy(along * (-later * 5000));
    Step();
    EXPECT_EQ(Shown(list).front(), std::make_pair(0, 0.0F));

    // Initializing the same list again replaces its factory. Two items make 200, less than the
    // view's 300, so there is nothing to scroll and the move by 80 must be taken back.
    list.Initialize(-1, Factory(1));
    list.scrollRect()->MoveBy(along * (later * 80));
    Step();
    EXPECT_EQ(Shown(list), (std::vector<std::pair<int, float>>{{0, 0}, {1, 100}})) << "a short list keeps to its start";
    // Each pass makes a list of its own in the same canvas, so the former one is removed and a
    // frame is run before the next.
    list.sceneObject().Destroy();
    Step();
  }
}

// An item that takes up no length would never fill the view, and a list without a count could go
// on making items for ever. The cases reach that through a size of 0, through 40 - 60 = -20, and
// with a default that is no help either.
TEST_F(ListViewTest, AnItemOfNoLengthIsAnErrorAndTakesTheDefaultLength) {
  const struct {
    const char* name;
    float size;
    float padding;
    float defaultLength;
    const char* error;
  } kCases[] = {
      {"no size", 0, 0, 50, "is 0 long with a gap of 0; it takes 50"},
      {"a gap that takes more than the size", 40, -60, 50, "is 40 long with a gap of -60; it takes 50"},
      {"no default length either", 0, 0, 0, "the default item length must be above 0, not 0"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    ListView& list = MakeList();
    list.itemTemplates.front()->transform().sizeDelta.y = test.size;
    // The template is given its ListItem here, before the list makes anything from it, so that the
    // padding is there from the first item on.
    list.itemTemplates.front()->AddComponent<ListItem>().padding = test.padding;
    list.Initialize(
        -1, [](ListView* self, int) { return self->NewItem("row"); }, WithDefaultLength(test.defaultLength));
    // So far a jump over items not yet made has the list guess an index from the default length,
    // which is where a length of 0 would do harm.
    list.scrollRect()->MoveBy({0, 12345});
    Step();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(test.error)));
    const std::vector<std::pair<int, float>> shown = Shown(list);
    // The bound catches a list that keeps making items without covering the view; the check below
    // catches a start that became infinite or NaN through a division by 0.
    EXPECT_LE(shown.size(), 60U);
    for (const auto& [index, start] : shown) EXPECT_TRUE(std::isfinite(start)) << index;
    list.sceneObject().Destroy();
    Step();
  }
}

TEST_F(ListViewTest, AReleasedListSnapsTheNearestItemAndFollowsIt) {
  ListView& list = MakeList(ListArrangement::LeftToRight);
  // Items as long as the view make the nearest one easy to tell: item n starts at 300 n.
  list.itemTemplates.front()->transform().sizeDelta.x = 300;
  list.itemSnapEnable = true;
  std::vector<int> nearest;
  list.onSnapNearestChanged = [&](ListView*, ListItem* item) { nearest.push_back(item->itemIndex()); };
  list.Initialize(
      10, [](ListView* self, int) { return self->NewItem("row"); }, WithDefaultLength(300));
  // At 460, item 1 starts 160 before the view's edge and item 2 starts 140 after it, so item 2
  // wins. It is the only one reported, as the move happens in one go.
  list.scrollRect()->MoveBy({-460, 0});
  Step(60);
  EXPECT_EQ(nearest, (std::vector<int>{2})) << "460 along, item 2 is nearest";
  EXPECT_NEAR(list.ItemCornerInView(*list.ShownItem(2), 1).x, 0, 1e-3) << "and comes to the snap point";

  list.SnapTo(7, 3000);
  Step();
  EXPECT_EQ(list.snapNearestIndex(), 2) << "a snap sets off slowly";
  Step(120);
  EXPECT_EQ(list.snapNearestIndex(), 7);
  // The list's rectangle begins at x = 50 on the screen.
  EXPECT_NEAR(list.ShownItem(7)->transform().position().x, 50, 1e-3) << "at the view's left edge";
  EXPECT_EQ(nearest, (std::vector<int>{2, 3, 4, 5, 6, 7})) << "each item that came nearest on the way";

  list.SnapTo(40);
  Step(120);
  EXPECT_EQ(list.snapNearestIndex(), 9) << "a bounded list's last index";
  list.MoveTo(4, 20);
  Step(60);
  // An item kept before the view comes first, so item 4 is second. The offset of 20 is gone
  // because snapping has drawn the item to the edge.
  EXPECT_EQ(Shown(list)[1], std::make_pair(4, 0.0F)) << "moved, then snapped";
}

TEST_F(ListViewTest, ARefreshedItemsNewLengthMovesTheItemsAfterIt) {
  ListView& list = MakeList();
  bool longer = false;
  list.Initialize(100, [&](ListView* self, int index) {
    ListItem* item = self->NewItem("row");
    // Both lengths are set each time, because an item that is used again would otherwise keep the
    // 180 of its former index. The flag is captured by reference, so flipping it affects the next
    // call of the factory.
    item->transform().sizeDelta.y = index == 1 && longer ? 180 : 100;
    return item;
  });
  longer = true;
  list.RefreshItem(1);
  using Starts = std::vector<std::pair<int, float>>;
  // Item 1 grows from 100 to 180, so item 2 moves from 200 to 280 and those after it by the same
  // 80.
  EXPECT_EQ(Shown(list), (Starts{{0, 0}, {1, 100}, {2, 280}, {3, 380}, {4, 480}}));
  list.RefreshShownItemsFrom(10);
  EXPECT_EQ(Shown(list)[2], std::make_pair(10, 0.0F)) << "after the two items made before it";
  list.Reset();
  // Reset empties the list at once, but it is filled again only by the next frame.
  EXPECT_TRUE(Shown(list).empty());
  Step();
  EXPECT_EQ(Shown(list).front(), std::make_pair(0, 0.0F)) << "made again in the next frame";
}

TEST_F(ListViewTest, TheFactoryMustGiveAnItemThatNewItemJustMade) {
  ListView& list = MakeList();
  ListItem* kept = nullptr;
  // Index 0 gets a fresh item. Index 1 first asks for a template that does not exist, then gives
  // back the item of index 0, so one call raises both errors.
  list.Initialize(5, [&](ListView* self, int index) -> ListItem* {
    if (index == 0) return kept = self->NewItem("row");
    if (index == 1) self->NewItem("missing");
    return kept;
  });
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("has no item template named \"missing\"")));
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("the item for index 1 of list is not one that NewItem")));
  EXPECT_EQ(Indices(list), std::vector<int>{0}) << "the list ends where no item came";
}

TEST_F(ListViewTest, ADraggedScrollAreaGlidesOnAndStopsAtItsEdge) {
  SceneObject& view = Box("view", {0, 0, 400, 300}, nullptr, false);
  SceneObject& content = SceneObject::Create("content", &view.transform());
  content.transform().SetSize({400, 600});
  content.transform().pivot = {0.5F, 1};
  // With the pivot at its top, the content starts with its upper edge on the view's upper edge,
  // 150 above the centre. It is 600 high in a view of 300, which leaves 300 to scroll.
  content.transform().anchoredPosition = {0, 150};
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.content = content.transform();
  scroll.horizontal = false;
  Step();
  Pointer(200, 100, true);
  // Each call runs one frame, so this is a steady drag of five steps of 20 from y = 100 to 200,
  // and the release follows without a pause that would bring the speed down.
  for (float y = 120; y <= 200; y += 20) Pointer(200, y, true);
  Pointer(200, 200, false);
  const float released = scroll.velocity().y;
  EXPECT_GT(released, 500) << "20 units a frame, the speed measured over the last tenth of a second";
  const float atRelease = content.transform().anchoredPosition.y;
  Step(10);
  const float gone = content.transform().anchoredPosition.y - atRelease;
  EXPECT_GT(gone, 50);
  EXPECT_LT(scroll.velocity().y, released);
  // Long enough for the glide to use up the remaining distance and come to rest.
  Step(600);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0) << "it stops at the bottom edge";
  EXPECT_EQ(scroll.velocity(), Vector2(0, 0));
}

}  // namespace
}  // namespace engine
