/*
 * Plays a pointer over boxes and checks which object hears which event and in what order. Box
 * makes a rectangle from left, bottom, width and height, Pointer puts the pointer at a place with
 * its button up or down, and Heard gives the events since it was last asked, as "name.event".
 * Because Heard also empties that record, each expectation covers just the moves since the one
 * before. The later tests change what can be hit, what a button does with a click, and where the
 * pointer comes from.
 */
#include "base/format.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

using EventsTest = UITest;

TEST_F(EventsTest, ThePointerHoversPressesAndClicksTheTopmostHandler) {
  Box("under", {0, 0, 200, 200});
  SceneObject& over = Box("over", {100, 100, 200, 100});
  // Placed in screen coordinates inside over, so that (160, 130) meets this child first.
  Box("plain", {150, 120, 20, 20}, &over.transform(), false);

  Pointer(50, 50, false);
  EXPECT_EQ(Heard(), "under.enter");
  Pointer(160, 130, false);
  EXPECT_EQ(Heard(), "under.exit over.enter") << "the plain child passes its events up to its parent";
  Pointer(160, 130, true);
  // A move of (5, 5) is about 7 pixels, under the drag threshold of 10, so this is still a click.
  Pointer(165, 135, false);
  EXPECT_EQ(Heard(), "over.down over.up over.click");
  Pointer(160, 130, true);
  // Far past the threshold, so the press on over becomes a drag. Leaving and entering are told
  // before the drag begins; on release over hears up, under gets the drop, and the end of the drag
  // comes last.
  Pointer(50, 50, true);
  Pointer(50, 50, false);
  EXPECT_EQ(Heard(), "over.down over.exit under.enter over.begin over.drag over.up under.drop over.end")
      << "released elsewhere: a drop and no click";
  Pointer(350, 250, true);
  Pointer(350, 250, false);
  EXPECT_EQ(Heard(), "under.exit") << "nothing is hit";
}

TEST_F(EventsTest, APressThatMovesPastTheThresholdDragsAndDrops) {
  Box("source", {0, 0, 100, 100});
  Box("target", {200, 0, 100, 100});
  Pointer(50, 50, true);
  Pointer(55, 55, true);
  EXPECT_EQ(Heard(), "source.enter source.down") << "under 10 pixels it is no drag yet";
  // Now 20 pixels from the press at (50, 50), counted from there and not from the last move.
  Pointer(70, 50, true);
  EXPECT_EQ(Heard(), "source.begin source.drag");
  // The drag stays with the source although the pointer is over the target by now.
  Pointer(250, 50, true);
  Pointer(250, 50, false);
  EXPECT_EQ(Heard(), "source.exit target.enter source.drag source.up target.drop source.end");
}

TEST_F(EventsTest, CanvasesMeetThePointerByTheirSortingOrderAndThenTheLatestFirst) {
  const auto canvas = [](const char* name, int order) {
    SceneObject& root = SceneObject::Create(name);
    root.AddComponent<Canvas>().sortingOrder = order;
    root.AddComponent<GraphicRaycaster>();
    return &root.transform();
  };
  // The canvases are made in the order of this list, which differs from the expected one: 1 before
  // 0 before -1, and among equals the later canvas first, so "second" beats "first" and "also
  // zero" beats "zero".
  const std::pair<const char*, Transform*> boxes[] = {{"zero", &CanvasRect()},
                                                      {"first", canvas("one", 1)},
                                                      {"below", canvas("minus", -1)},
                                                      {"second", canvas("two", 1)},
                                                      {"also zero", canvas("another zero", 0)}};
  Step();  // The canvases fit the screen.
  for (const auto& [name, parent] : boxes) Box(name, {0, 0, 100, 100}, parent);
  PointerEventData data;
  data.position = {50, 50};
  std::vector<std::string> order;
  for (const RaycastResult& hit : EventSystem::current()->RaycastAll(data)) order.push_back(hit.sceneObject->name);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "also zero", "zero", "below"}));
}

// Refuses the left half of its rectangle.
struct RightHalfOnly final : Component, RaycastFilter {
  bool IsRaycastLocationValid(Vector2 point) const override {
    // Local x is counted from the pivot. With the pivot at the centre of a box 200 wide, the
    // test's point at 50 becomes -50 and is refused.
    return ScreenPointToLocalPoint(transform(), point)->x >= 0;
  }
};

TEST_F(EventsTest, FiltersGroupsMasksAndTargetsDecideWhatIsHit) {
  // Each change is made to the upper of two boxes with the same rectangle. The press then goes to
  // "over" if it can still be hit, and falls through to "under" if not.
  struct Case {
    const char* name;
    std::function<void(SceneObject& over)> change;
    const char* pressed;
  };
  const Case cases[] = {
      {"nothing", [](SceneObject&) {}, "over"},
      {"a filter refuses", [](SceneObject& over) { over.AddComponent<RightHalfOnly>(); }, "under"},
      {"a group lets it through", [](SceneObject& over) { over.AddComponent<CanvasGroup>().blocksRaycasts = false; },
       "under"},
      {"a group above ignores its parents",
       [](SceneObject& over) {
         // This group on the shared parent lets the pointer through both boxes; ignoring parent
         // groups makes over, and over alone, solid again.
         over.transform().parent()->sceneObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
         over.AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       "over"},
      {"no raycast target", [](SceneObject& over) { over.GetComponent<Image>()->raycastTarget = false; }, "under"},
      {"masked away",
       [](SceneObject& over) {
         SceneObject& mask = SceneObject::Create("mask", &CanvasRect());
         mask.transform().SetPosition({300, 250, 0});
         mask.transform().SetSize({50, 50});
         mask.AddComponent<RectMask>();
         // Keeps its place on screen while changing parents, so the point (50, 50) is still on
         // over but far outside the small mask around (300, 250).
         over.transform().SetParent(&mask.transform(), true);
       },
       "under"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SceneObject& layer = SceneObject::Create("layer", &CanvasRect());
    Box("under", {0, 0, 200, 200}, &layer.transform());
    SceneObject& over = Box("over", {0, 0, 200, 200}, &layer.transform());
    test.change(over);
    Pointer(50, 50, true);
    Pointer(50, 50, false);
    EXPECT_EQ(Heard(), base::Format("{0}.enter {0}.down {0}.up {0}.click", test.pressed));
    layer.Destroy();
    // The masked case moved over out of the layer, so destroying the layer does not take it along.
    if (SceneObject* mask = SceneObject::Find("mask")) mask->Destroy();
    // Moves off the boxes and drops the events this causes, so the next case begins with an empty
    // record and an enter.
    Pointer(390, 290, false);
    Heard();
  }
}

TEST_F(EventsTest, ButtonsClickForScriptsWhileInteractableAndShowTheirState) {
  Box("button", {0, 0, 100, 100}, nullptr, false).AddComponent<Button>();
  Lua(R"(
    button = CS.Engine.SceneObject.Find("button"):GetComponent(typeof(CS.Engine.Button))
    clicks = 0
    button.onClick:Add(function() clicks = clicks + 1 end)
    button.colors = {normalColor = {1, 1, 1, 1}, highlightedColor = {0.5, 0.5, 0.5, 1}, pressedColor = {0, 0, 0, 1},
                     disabledColor = {1, 0, 0, 1}, colorMultiplier = 1, fadeDuration = 0.1})");
  Pointer(50, 50, true);
  // Gives the fade of 0.1 s time to finish, so that the tint below is the pressed colour itself
  // and not a mix.
  Step(6);
  EXPECT_EQ(Eval<int>("button.currentState"), static_cast<int>(SelectionState::Pressed));
  // No target graphic is set, and the button still tints the image on its own object.
  Lua("expect(button.targetGraphic, nil); expect(button:GetComponent(typeof(CS.Engine.Image)) ~= nil, true)");
  EXPECT_EQ(SceneObject::Find("button")->GetComponent<Image>()->tint(), (Color{0, 0, 0, 1})) << "faded to pressed";
  Pointer(50, 50, false);
  Lua("expect(clicks, 1)");

  Lua("button.interactable = false");
  Pointer(50, 50, true);
  Pointer(50, 50, false);
  // Two separate switches: the button's own flag is back on, but a group on the canvas above it is
  // off, and that alone stops clicks by pointer and by Press from a script.
  Lua(R"(
    expect({clicks, button.currentState}, {1, CS.Engine.SelectionState.Disabled})
    button.interactable = true
    local group = CS.Engine.SceneObject.Find("Canvas"):AddComponent(typeof(CS.Engine.CanvasGroup))
    group.interactable = false)");
  Pointer(50, 50, true);
  Pointer(50, 50, false);
  Lua("expect(clicks, 1); button:Press(); expect(clicks, 1)");
}

// A pointer that holds still at one place, pressed from the test.
struct StillPointer final : PointerInput {
  Vector2 mousePosition() const override { return {50, 50}; }
  bool GetMouseButton(int button) const override { return button == 0 && held; }
  bool GetMouseButtonDown(int button) const override { return button == 0 && held && !wasHeld; }
  bool GetMouseButtonUp(int button) const override { return button == 0 && !held && wasHeld; }
  // The state in this frame and in the one before. Down and up are the differences between the
  // two, so a test has to move held into wasHeld itself between steps, or a press would count as
  // new in each frame.
  bool held = false;
  bool wasHeld = false;
};

TEST_F(EventsTest, AnotherInputSourceTakesThePointersPlace) {
  Box("box", {0, 0, 100, 100});
  StillPointer still;
  auto& module = *SceneObject::Find("EventSystem")->GetComponent<PointerInputModule>();
  module.SetInputOverride(&still);
  // The device's pointer is pressed away from the box, while the override rests at (50, 50) inside
  // it; only the override's enter is heard.
  Pointer(300, 250, true);
  still.held = true;
  Step();
  still.wasHeld = true;
  still.held = false;
  Step();
  still.wasHeld = false;
  EXPECT_EQ(Heard(), "box.enter box.down box.up box.click") << "the device's own pointer is not heard";
  EXPECT_EQ(module.GetPointerData(PointerEventData::kLeftButton)->pointerEnter.get(), SceneObject::Find("box"));
  // Hands the pointer back to the device, still at (300, 250), hence the exit. It also ends the
  // module's use of a local object before that object goes.
  module.SetInputOverride(nullptr);
  Step();
  EXPECT_EQ(Heard(), "box.exit");
}

}  // namespace
}  // namespace engine
