/*
 * Checks how a tutorial overlay lets clicks through to what lies beneath it. Some tests call the
 * hole mathematics and the guide's range check directly; others tap the screen and compare the
 * exact text of the events heard. Two mechanisms are covered: a raycast filter that takes the
 * overlay out of the hit inside a hole, and a spotlight with EventPermeate, where the overlay
 * hears the click and hands it on. The global `mask` links script and C++: tests change the
 * material in scripts and the overlay made in C++ follows it.
 */
#include "engine/ui/ui_scene.h"
#include "shell/ui/event_permeate.h"
#include "shell/ui/image_with_holes_raycast_filter.h"
#include "shell/ui/new_guide.h"

namespace shell {
namespace {

// Scripts find the overlay's material as `mask`.
class TutorialMasksTest : public engine::UITest {
 protected:
  // The names are globals so that later script chunks of the same test see them; Overlay() needs
  // `mask` to exist already.
  void SetUp() override {
    UITest::SetUp();
    Lua(R"(
      V2, V4 = CS.Engine.Vector2, CS.Engine.Vector4
      Filter = CS.ImageWithHolesRaycastFilter
      Mode = CS.ImageWithHolesMaskMode
      mask = CS.Engine.Material("Tutorial/Mask"))");
  }

  // An overlay over the whole screen, with the material `mask`, above a panel and a button at its centre.
  engine::SceneObject& Overlay() {
    // The order of creation is the stacking order, the overlay last and on top. The panel covers
    // 100 to 300 across and 50 to 250 down, the button 175 to 225 and 125 to 175, so (125, 150) is
    // over the panel alone.
    Box("panel", {100, 50, 200, 200});
    Box("button", {175, 125, 50, 50});
    engine::SceneObject& overlay = Box("overlay", {0, 0, 400, 300});
    Lua("CS.Engine.SceneObject.Find('overlay'):GetComponent(typeof(CS.Engine.Image)).material = mask");
    return overlay;
  }

  // What a press and a release at one point make heard, after a frame of rest there.
  std::string Tap(float x, float y) {
    Pointer(x, y, false);
    // Drops what the move and earlier taps made heard; the callers compare the whole text, so
    // older events would break them.
    Heard();
    Pointer(x, y, true);
    Pointer(x, y, false);
    return Heard();
  }
};

class SpotlightTest : public TutorialMasksTest {
 protected:
  // Set in the constructor, which runs before SetUp, so the player starts with this screen.
  SpotlightTest() {
    settings.device.width = 1080;
    settings.device.height = 2400;
  }
};

// The centre (80, 100) lies at 540 + 80 * 1.5 = 660 and 1200 + 100 * 1.5 = 1350 pixels, and the
// radius of 20 units is 30 pixels. So x = 690 is just inside, the limit included, and 691 is
// outside.
TEST_F(SpotlightTest, ThePointerIsInsideWithinTheRadiusInReferenceUnitsFromTheScreenCentre) {
  // 1.5 pixels a reference unit: min(1080 / 720, 2400 / 1465).
  Lua(R"(
    guide = CS.Engine.SceneObject("guide"):AddComponent(typeof(CS.Engine.Image)).sceneObject
        :AddComponent(typeof(CS.NewGuide))
    guide:SetCenter(CS.Engine.Vector3(80, 100, 3))
    guide.effectiveaAea = 20
    expect(guide.sceneObject:GetComponent(typeof(CS.Engine.Image)).material:GetVector("_Center"), V4(80, 100, 3, 0))
    cases = {{690, 1350, true}, {691, 1350, false}, {540 + 120, 1200 + 1.5 * 120, true},
             {540 + 120, 1200 + 1.5 * 120.5, false}, {540 + 120 - 30, 1200 + 150, true}, {0, 0, false}})");
  // The bound must match the number of cases. The pointer is moved first and the range read a
  // frame later.
  for (int i = 1; i <= 6; ++i) {
    Lua("n = " + std::to_string(i) + "; CS.Desktop.Device.Pointer(cases[n][1], cases[n][2], false)");
    Step();
    Lua("expect({n, guide:DetectionRange()}, {n, cases[n][3]})");
  }
}

// Adding the guide overwrites the 300 set before with 1200, half of 2400. The size then holds
// until SetDiameter gives a target, which later frames approach.
TEST_F(SpotlightTest, TheSpotlightOpensWideThenNarrowsSmoothlyAndRetargetsWithoutAJump) {
  Lua(R"(
    mask:SetFloat("_Silder", 300)
    local object = CS.Engine.SceneObject("guide")
    object:AddComponent(typeof(CS.Engine.Image)).material = mask
    guide = object:AddComponent(typeof(CS.NewGuide))
    -- Half the screen's height: wide open.
    expect(mask:GetFloat("_Silder"), 1200)
    sizes = {}
    function frame() table.insert(sizes, mask:GetFloat("_Silder")) end)");
  Step(5);
  Lua("expect(mask:GetFloat('_Silder'), 1200); guide:SetDiameter(200)");
  // These frames fill sizes[1] to sizes[12], so change(12) below is the first step after the new
  // target.
  for (int i = 0; i < 12; ++i) {
    Step();
    Lua("frame()");
  }
  // Retargeted while still shrinking: it first goes on the way it was moving, then turns, without a jump.
  Lua("guide:SetDiameter(800)");
  // Two seconds at 60 frames a second, enough for the size to settle on 800.
  for (int i = 0; i < 120; ++i) {
    Step();
    Lua("frame()");
  }
  // That change(12) is still negative shows that the speed survives the new target. The bound on a
  // single frame is about 1000 * 13.33 / 2.718 / 60, or 82 units, plus 1. By the last formula the
  // first frame covers about 21 of the 1000 units, from 1200 to about 1179.
  Lua(R"(
    local function change(i) return sizes[i + 1] - sizes[i] end
    for i = 1, 11 do assert(change(i) < 0, "narrows") end
    expect(change(12) < 0, true)
    local largest = 0
    for i = 1, #sizes - 1 do largest = math.max(largest, math.abs(change(i))) end
    -- A critically damped follow of 1000 units with 0.15 s moves at most 1000 * (2 / 0.15) / e a second.
    expect(largest < 1000 * (2 / 0.15) / math.exp(1) / 60 + 1, true)
    expect(sizes[#sizes], 800)
    -- A freshly computed size when it differs: the gap to the target shrank by the spring's rule in the first frame.
    expect(math.abs((1200 - sizes[1]) - 1000 * (1 - (1 + 2 / 0.15 / 60) * math.exp(-2 / 0.15 / 60))) < 1, true))");
  // Once stopped, the guide no longer writes the size, so the 5 set by hand survives the frames.
  Lua("guide:SetStart(false); mask:SetFloat('_Silder', 5)");
  Step(3);
  Lua("expect(mask:GetFloat('_Silder'), 5)");
}

// The edge of 10 lies inside the hole's limit: for radius 50 the factor rises from 0 at 40 to 1 at
// 50, so 45 gives 0.5. The rectangle's last two numbers are half sizes, and the larger ramp wins:
// (45, 27) gives 0.5 across and 0.7 down, hence 0.7. In the rounded one they are full sizes; (65,
// 25) is 7.1 from the corner's centre and inside, (68, 28) is 11.3 away and outside.
TEST_F(TutorialMasksTest, HoleMasksAreZeroInsideOneOutsideAndRampOverTheEdge) {
  Lua(R"(
    local function circle(x, y, radius) return Filter.DrawCircleFactor(V2(x, y), V2(0, 0), radius, 10) end
    local function rect(x, y) return Filter.DrawRectFactor(V2(x, y), V4(0, 0, 50, 30), 10) end
    local function rounded(x, y, radius) return Filter.DrawRoundRectFactor(V2(x, y), V4(0, 0, 100, 60), radius) end
    local cases = {
      {circle(39, 0, 50), 0}, {circle(0, 45, 50), 0.5}, {circle(60, 0, 50), 1}, {circle(0, 0, 0), 1},
      {rect(0, 0), 0}, {rect(39, 19), 0}, {rect(45, 0), 0.5}, {rect(0, 25), 0.5}, {rect(45, 27), 0.7}, {rect(50, 0), 1},
      {rect(51, 0), 1},
      -- Beside the rectangle, in its row or its column: no hole.
      {rect(200, 0), 1}, {rect(0, 200), 1}, {rect(200, 10), 1},
      {Filter.DrawRectFactor(V2(0, 0), V4(0, 0, 0, 0), 10), 1},
      -- 100 x 60 widened by 20 on each side, corners of radius 10 about (60, 20) and its mirror images.
      {rounded(69.9, 0, 10), 0}, {rounded(70.1, 0, 10), 1}, {rounded(60, 30, 10), 0}, {rounded(0, 30.1, 10), 1},
      {rounded(65, 25, 10), 0}, {rounded(-65, -25, 10), 0}, {rounded(68, 28, 10), 1},
      {rounded(50, 30, 0), 0}, {rounded(50.1, 0, 0), 1},
      {Filter.DrawRoundRectFactor(V2(0, 0), V4(0, 0, 0, 0), 10), 1},
      {Filter.InsideAxisAlignedRect(V2(1, 2), V2(1, 0), V2(3, 2)), true},
      {Filter.InsideAxisAlignedRect(V2(0.9, 1), V2(1, 0), V2(3, 2)), false},
    }
    for i, case in ipairs(cases) do expect({i, case[1]}, {i, case[2]}) end)");
}

// Keywords win over the number, and the round keyword gives way to the others. Halves round to the
// even neighbour: 2.5 becomes 2, the rounded rectangle, while 3.5 becomes 4, which is no mode and
// falls back to the circle. Each case has a new material, so no keyword carries over.
TEST_F(TutorialMasksTest, TheMaskModeComesFromTheKeywordsElseTheRoundedNumber) {
  Lua(R"(
    local cases = {
      {{}, nil, Mode.Round},
      {{"_MASKMODE_RECTANGLE", "_MASKMODE_NULL"}, 2, Mode.Rectangle},
      {{"_MASKMODE_ROUND_RECT", "_MASKMODE_ROUND"}, nil, Mode.RoundRect},
      {{"_MASKMODE_NULL", "_MASKMODE_ROUND"}, nil, Mode.None},
      {{"_MASKMODE_ROUND"}, 1, Mode.Round},
      {{}, 1.4, Mode.Rectangle}, {{}, 2.5, Mode.RoundRect}, {{}, 3.5, Mode.Round}, {{}, 0.5, Mode.Round},
      {{}, 3, Mode.None}, {{}, -1, Mode.Round},
    }
    for i, case in ipairs(cases) do
      local material = CS.Engine.Material()
      material.shaderKeywords = case[1]
      if case[2] then material:SetFloat("_MaskMode", case[2]) end
      expect({i, Filter.ResolveMaskMode(material)}, {i, case[3]})
    end)");
}

TEST_F(TutorialMasksTest, ClicksPassThroughTheHolesThatTheMaterialCutsAsItChanges) {
  Overlay().AddComponent<ImageWithHolesRaycastFilter>();
  // A circle of radius 40 with an edge of 10 at the overlay's centre, which is the screen's.
  Lua(R"(
    mask:EnableKeyword("_MASKMODE_ROUND")
    mask:SetVector("_Center", V4(0, 0, 0, 0))
    mask:SetVector("_RectangleSize", V4(40, 0, 0, 0))
    mask:SetFloat("_TransitionRange", 10))");
  // With the circle of 40 and its edge of 10, the centre has factor 0 and passes; (200, 185) is 35
  // away, factor 0.5.
  EXPECT_EQ(Tap(200, 150), "button.down button.up button.click");
  // On the soft edge, past the threshold: the overlay catches it.
  EXPECT_EQ(Tap(200, 185), "overlay.down overlay.up overlay.click");

  // A rectangle hole over the panel's left part, followed without a call.
  Lua(R"(
    mask:DisableKeyword("_MASKMODE_ROUND")
    mask:EnableKeyword("_MASKMODE_RECTANGLE")
    mask:SetVector("_Center", V4(-75, 0, 30, 30)))");
  // The hole is centred 75 left of the overlay's centre, at x = 125, and reaches 30 to each side.
  EXPECT_EQ(Tap(125, 150), "panel.down panel.up panel.click");
  EXPECT_EQ(Tap(200, 150), "overlay.down overlay.up overlay.click");

  // Told its holes, it no longer reads them: a circle at the button again, whatever the material says.
  Lua(R"(
    local filter = CS.Engine.SceneObject.Find("overlay"):GetComponent(typeof(Filter))
    filter:SetHoleParams(V4(0, 0, 0, 0), V4(40, 0, 0, 0), 10)
    filter:SetMaskMode(Mode.Round)
    mask:SetVector("_Center", V4(-75, 0, 30, 30))
    expect(filter:IsRaycastLocationValid(V2(125, 150)), true)
    filter:SetMaskMode(Mode.None)
    expect(filter:IsRaycastLocationValid(V2(200, 150)), true)
    filter:SetMaskMode(Mode.Round))");
  // The material still holds the rectangle's keyword and centre here, so the click on the button
  // can come only from the values given by the calls.
  EXPECT_EQ(Tap(200, 150), "button.down button.up button.click");
}

// Unlike with the raycast filter, the overlay itself hears each event first, and then the button
// and the panel hear it from the top down, phase by phase.
TEST_F(TutorialMasksTest, InsideTheSpotlightAClickReachesEverythingBeneathAndOutsideNothing) {
  engine::SceneObject& overlay = Overlay();
  overlay.AddComponent<NewGuide>();
  overlay.AddComponent<EventPermeate>();
  // A reference unit is 300 / 1465 pixels here: a radius of 100 units is about 20 pixels around the screen's centre.
  Lua("CS.Engine.SceneObject.Find('overlay'):GetComponent(typeof(CS.NewGuide)).effectiveaAea = 100");
  // 15 off on both axes is 21.2 pixels from the centre, beyond the radius of 20.5, though a square
  // of that half size would contain it.
  EXPECT_EQ(Tap(185, 135), "overlay.down overlay.up overlay.click");
  EXPECT_EQ(Tap(214, 150),
            "overlay.down button.down panel.down overlay.up button.up panel.up overlay.click button.click panel.click");
  EXPECT_EQ(Tap(200, 171), "overlay.down overlay.up overlay.click");

  // Without its spotlight an overlay passes nothing.
  Lua("CS.Engine.SceneObject.Find('overlay'):GetComponent(typeof(CS.NewGuide)):Destroy()");
  // Gives the destruction a frame to take effect before the tap.
  Step();
  EXPECT_EQ(Tap(200, 150), "overlay.down overlay.up overlay.click");
}

}  // namespace
}  // namespace shell
