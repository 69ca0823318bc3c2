/*
 * Builds a horizontal paged list with a row of dots and checks how swipes, moves and refreshes
 * choose the page that comes to rest. The list makes and snaps the items, the page view picks the
 * target page and calls the script to fill or clear items, and the script passes the nearest page
 * on to the dots. After a move the tests run about a second of frames, because pages glide to
 * their place and are compared at rest.
 */
#include "shell/ui/page_view.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_scene.h"
#include "shell/ui/dots.h"

namespace shell {
namespace {

using engine::SceneObject;
using engine::Vector2;

// Pages 300 wide in a view of the same width at x 50 to 350 of the screen, five of them unless a test says
// otherwise, filled by a script that notes each page it fills; dots below them follow the page.
class PageViewTest : public engine::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    SceneObject& object = Box("pages", {50, 50, 300, 200}, nullptr, false);
    object.AddComponent<engine::RectMask>();
    SceneObject& content = SceneObject::Create("content", &object.transform());
    content.transform().anchorMin = {0, 0};
    content.transform().anchorMax = {1, 1};
    object.AddComponent<engine::ScrollRect>().content = content.transform();
    // The page and dot templates stay outside the scene. The fixture holds them for the whole
    // test, as the list and the dots make their cells from them.
    _page = SceneObject::CreateDetached("page");
    _page->transform().sizeDelta = {300, 200};
    _page->AddComponent<engine::Image>();
    auto& list = object.AddComponent<UILoopListView>();
    list.arrangement = engine::ListArrangement::LeftToRight;
    list.itemTemplates = {*_page};
    list.itemSnapEnable = true;
    auto& view = object.AddComponent<UIPageView>();
    view.PageCount = 5;
    view.PrefabName = "page";

    _dot = SceneObject::CreateDetached("dotCell");
    SceneObject::Create("dot", &_dot->transform());
    SceneObject& dots = SceneObject::Create("dots", &CanvasRect());
    auto& row = dots.AddComponent<UIDots>();
    row.CellPrefab = *_dot;
    // Up to five dots keep their full size; beyond that the row is scaled down.
    row.MaxCellWithoutAdjust = 5;
    Step();
    Lua(R"(
      view = CS.Engine.SceneObject.Find("pages"):GetComponent(typeof(CS.Pavex.UIPageView))
      dots = CS.Engine.SceneObject.Find("dots"):GetComponent(typeof(CS.Pavex.UIDots))
      filled, cleared = {}, {}
      view.mOnUpdateCellContent = function(item, index)
        filled[#filled + 1] = index
        item.sceneObject.name = "page " .. index
      end
      view.mOnClearCellContent = function(item) cleared[#cleared + 1] = item.itemIndex end
      view.mOnSnapNearestChanged = function(index) dots:UpdateIndex(index) end
    )");
  }

  UILoopListView& List() { return *SceneObject::Find("pages")->GetComponent<UILoopListView>(); }

  // A press at x, moved by `distance` in even steps over `frames` frames, held still for `hold` frames, let go.
  void Swipe(float x, float distance, int frames, int hold = 0) {
    // Holding still before the release lets the speed die away, so `hold` separates a slow drag
    // from a flick. The 60 frames at the end let the snap finish.
    Pointer(x, 150, true);
    for (int frame = 1; frame <= frames; ++frame) Pointer(x + distance * frame / frames, 150, true);
    for (int frame = 0; frame < hold; ++frame) Pointer(x + distance, 150, true);
    Pointer(x + distance, 150, false);
    Step(60);
  }

  int Page() { return Eval<int>("view:GetCurNearestItemIndex()"); }

  // Where the page starts, from the view's left edge.
  float Corner(int page) {
    // A page that is not shown gives NaN, which fails every nearness check, so a missing page
    // cannot pass for one at the edge.
    const engine::ListItem* item = List().ShownItem(page);
    return item ? List().ItemCornerInView(*item, 1).x : NAN;
  }

 private:
  std::shared_ptr<SceneObject> _page;
  std::shared_ptr<SceneObject> _dot;
};

TEST_F(PageViewTest, SwipesTurnThePagesAndTheDotsFollow) {
  Lua("view:InitialPageView(); dots:UpdateDotCount(5)");
  Step();
  EXPECT_EQ(Page(), 0);
  const struct {
    const char* swipe;
    float x;
    float distance;
    int frames;
    int hold;
    int page;
  } kSwipes[] = {
      {"quick to the left: the next page", 300, -120, 4, 0, 1},
      {"slow to the left: back to the nearest", 300, -120, 4, 30, 1},
      {"quick, over half a page: the nearest", 330, -210, 4, 0, 2},
      {"quick to the right: the previous page", 100, 120, 4, 0, 1},
      {"quick to the left", 300, -120, 4, 0, 2},
      {"and again", 300, -120, 4, 0, 3},
      {"to the last page", 300, -120, 4, 0, 4},
      {"past the last page", 300, -120, 4, 0, 4},
      {"back to the right", 100, 120, 4, 0, 3},
  };
  for (const auto& swipe : kSwipes) {
    SCOPED_TRACE(swipe.swipe);
    Swipe(swipe.x, swipe.distance, swipe.frames, swipe.hold);
    EXPECT_EQ(Page(), swipe.page);
    EXPECT_NEAR(Corner(swipe.page), 0, 0.5F) << "the page comes to rest at the view's edge";
    EXPECT_EQ(Eval<int>("dots.m_currentIndex"), swipe.page);
  }
  // The count of five ends at index 4, so there is no item 5. Script lists start at 1, hence page
  // 3 lights the fourth dot.
  Lua(R"(
    expect(view.m_loopListView:ShownItem(5), nil)
    local lit = {}
    for index, dot in pairs(dots.m_cellObjList) do lit[index] = dot.transform:Find("dot").sceneObject.activeSelf end
    expect(lit, {false, false, false, true, false})
    view:MoveToNext()
  )");
  Step(60);
  EXPECT_EQ(Page(), 4);
  Lua("view:MoveToNext()");
  Step(60);
  EXPECT_EQ(Page(), 4) << "the list holds a move beyond its end";
  Lua("view:MoveToPrevious()");
  Step(60);
  EXPECT_EQ(Page(), 3);
}

TEST_F(PageViewTest, AReleaseTurnsThePageByItsSpeedAndWhereThePageStands) {
  Lua("view:InitialPageView()");
  const struct {
    float velocity;
    float corner;
    int page;
  } kReleases[] = {
      {-80, -10, 3}, {-40, -10, 2}, {-80, 10, 2}, {80, 10, 1}, {40, 10, 2}, {80, -10, 2},
  };
  UILoopListView& list = List();
  for (const auto& release : kReleases) {
    SCOPED_TRACE(testing::Message() << release.velocity << " at " << release.corner);
    engine::PointerEventData data;
    list.MoveTo(2, release.corner);
    list.OnBeginDrag(data);
    Step();
    // The velocity is set after the frame and just before the release, so that no frame can change
    // the value that the release reads.
    list.scrollRect()->SetVelocity({release.velocity, 0});
    list.OnEndDrag(data);
    Step(60);
    EXPECT_EQ(Page(), release.page);
  }
}

TEST_F(PageViewTest, PagesAreMadeWithinTheCountAndClearedAndRefreshedForTheScript) {
  // The view shows one page and the list makes one more ahead, hence 0 and 1. A second
  // initialization fills nothing. Clearing hands both items to the script but keeps the view
  // initialized.
  Lua(R"(
    expect(view:IsInitialized(), false)
    view:InitialPageView()
    expect({view:IsInitialized(), filled}, {true, {0, 1}})
    view:InitialPageView()
    expect(filled, {0, 1})
    filled = {}
    view:RefreshAllShownItemWithFirstIndex(1)
    expect(filled, {0, 1})
    view:ClearPageView()
    expect({cleared, view:IsInitialized(), #view.m_loopListView.shownItems}, {{0, 1}, true, 0})
  )");
  // The cleared list fills itself again in the next frame. After the jump to page 4 the target is
  // filled first, then its neighbour 3; no page follows the last.
  Step();
  Lua(R"(
    expect(filled, {0, 1, 0, 1})
    view.m_loopListView:MoveTo(4, 0)
    expect({filled[#filled - 1], filled[#filled]}, {4, 3})
    expect(view.m_loopListView:ShownItem(4).sceneObject.name, "page 4")
  )");
}

TEST_F(PageViewTest, AListWithoutEndAsksForPagesEitherSide) {
  // A count of -1 means no end in either direction, so the page before 0 is -1 rather than a stop
  // at the first.
  Lua(R"(
    view.PageCount = -1
    view:InitialPageView()
  )");
  Step();
  Lua("view:MoveToPrevious()");
  Step(60);
  EXPECT_EQ(Page(), -1);
  EXPECT_NEAR(Corner(-1), 0, 0.5F);
}

TEST_F(PageViewTest, DotsShrinkToFitAndLightTheCurrentPage) {
  const struct {
    const char* step;
    const char* expected;  // Dots made, dots shown, the lit one, the row's scale.
  } kSteps[] = {
      {"dots:UpdateDotCount(8)", "{8, 8, 1, 0.625}"},
      {"dots:UpdateIndex(6)", "{8, 8, 7, 0.625}"},
      {"dots:UpdateDotCount(3)", "{8, 3, 0, 1}"},
      {"dots:UpdateIndex(3)", "{8, 3, 0, 1}"},
      {"dots:UpdateIndex(2)", "{8, 3, 3, 1}"},
      {"dots:UpdateDotCount(5)", "{8, 5, 3, 1}"},
      {"fails(function() dots:UpdateDotCount(2147483647) end, 'at most 1024 dots')", "{8, 5, 3, 1}"},
  };
  // The steps build on each other, so their order matters.
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.step);
    Lua(step.step);
    Lua(std::string(R"(
      local shown, lit = 0, 0
      for index, dot in pairs(dots.m_cellObjList) do
        if dot.activeSelf then shown = shown + 1 end
        if dot.activeSelf and dot.transform:Find("dot").sceneObject.activeSelf then lit = index end
      end
      expect({#dots.m_cellObjList, shown, lit, dots.transform.localScale.x}, )") +
        step.expected + ")");
  }
}

TEST_F(PageViewTest, TheListPassesDragsToTheScriptBeforeItHandlesThem) {
  // The handlers run before the list changes its state: dragging is still false at the begin and
  // still true at the end. The last one fails deliberately.
  Lua(R"(
    view:InitialPageView()
    local list = view.m_loopListView
    heard = {}
    list.mOtherOnBeginDragAction = function(data) heard[#heard + 1] = "begin " .. tostring(list.dragging) end
    list.mOtherOnDragingAction = function(data) heard[#heard + 1] = "drag" end
    list.mOtherOnEndDragAction = function(data)
      heard[#heard + 1] = "end " .. tostring(list.dragging) .. " " .. math.floor(data.position.x)
      error("the script fails")
    end
  )");
  // Two moving frames give exactly two drag calls, and the release is at 300 - 120 = 180.
  Swipe(300, -120, 2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the script fails")));
  Lua(R"(expect(heard, {"begin false", "drag", "drag", "end true 180"}))");
  EXPECT_EQ(Page(), 1) << "the list turned the page all the same";
}

}  // namespace
}  // namespace shell
