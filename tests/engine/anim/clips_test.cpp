/*
 * Plays animation clips through the Animation and Animator components and compares the fields that
 * their curves write. SetUp builds one window in Lua and leaves it in script globals, which the
 * tests then go on from. Play puts the values of its start time on the fields at once, and
 * Step(frames, seconds) moves the clip on from there. The expected numbers therefore follow from
 * the summed frame times.
 */
#include "support/player_test_base.h"

namespace engine {
namespace {

class ClipsTest : public support::PlayerTest {
 protected:
  // Curve keys read {time, value, in tangent, out tangent}. The 1 / 0 tangents at 0.25 are
  // infinite, so the pointer switch holds 1 until the key at 0.3 instead of gliding to 0.
  // "Missing" names a child that the window lacks, and the other curves play regardless.
  void SetUp() override {
    PlayerTest::SetUp();
    // A window whose panel fades in over 0.5 s while its image turns transparent and stops catching the pointer.
    Lua(R"(
      local E = CS.Engine
      local function curve(keys) return {keys = keys} end
      fade = E.AnimationClip()
      fade.name, fade.length = "fade", 0.5
      fade.curves = {
        {path = "Panel", type = "Engine.CanvasGroup", property = "alpha", curve = curve({{0, 0, 2, 2}, {0.5, 1, 2, 2}})},
        {path = "", type = "Engine.Image", property = "color.a", curve = curve({{0, 1, -2, -2}, {0.5, 0, -2, -2}})},
        {path = "", type = "Engine.Image", property = "raycastTarget", curve = curve({{0, 1}, {0.25, 1, 1 / 0, 1 / 0}, {0.3, 0}})},
        {path = "Missing", type = "Engine.CanvasGroup", property = "alpha", curve = curve({{0, 1}})},
      }
      window = E.SceneObject("window")
      image = window:AddComponent(typeof(E.Image))
      group = E.SceneObject("Panel", window.transform):AddComponent(typeof(E.CanvasGroup))
    )");
  }
};

// Play answers false for an unknown name and leaves the clip that is already playing alone.
TEST_F(ClipsTest, AClipPlayerWritesTheCurvesOntoTheFieldsOnceThrough) {
  Lua(R"(
    player = window:AddComponent(typeof(CS.Engine.Animation))
    player:AddClip(fade, "fade")
    expect({player:Play("fade"), player:Play("other"), player:IsPlaying("fade"), group.alpha, image.color.a},
           {true, false, true, 0, 1})
  )");
  // Frames add up from row to row: after 1 + 2 frames the time is 0.3, where alpha is 0.3 * 2 =
  // 0.6. The last row runs past the end and finds the values held.
  const struct {
    int frames;
    const char* expected;  // alpha, image alpha, raycast target, playing
  } kSteps[] = {{1, "{0.2, 0.8, true, true}"},
                {2, "{0.6, 0.4, false, true}"},
                {1, "{0.8, 0.2, false, true}"},
                {1, "{1, 0, false, false}"},
                {1, "{1, 0, false, false}"}};
  for (const auto& step : kSteps) {
    Step(step.frames, 0.1);
    Lua(std::string("expect({group.alpha, image.color.a, image.raycastTarget, player.isPlaying}, ") + step.expected +
        ")");
  }
  Lua(R"(
    player.clip = fade
    fade.loop = true
    expect(player:Play(), true)
  )");
  // 0.7 s of a looping 0.5 s clip is 0.2 s into the second round, so alpha is 0.2 * 2 = 0.4.
  Step(7, 0.1);
  Lua("expect({player.isPlaying, player.time, group.alpha}, {true, 0.2, 0.4})");
}

// The first entry of clips is the default state and starts without a call to Play.
TEST_F(ClipsTest, AnAnimatorPlaysItsDefaultStateAndHoldsTheLastMoment) {
  Lua(R"(
    local E = CS.Engine
    local shrink = E.AnimationClip()
    shrink.name, shrink.loop = "shrink", true
    shrink.curves = {{path = "Panel", type = "Engine.CanvasGroup", property = "alpha", curve = {keys = {{0, 1, -1, -1}, {1, 0, -1, -1}}}}}
    animator = window:AddComponent(typeof(E.Animator))
    animator.clips = {shrink, fade}
  )");
  Step(1, 0.25);
  Lua(R"(
    expect({animator.currentState, animator.normalizedTime, group.alpha}, {"shrink", 0.25, 0.75})
    animator.speed = 2
  )");
  // Three frames of 0.25 s at speed 2 add 1.5 to 0.25. normalizedTime keeps the whole rounds,
  // while the looping clip is read at 0.75, which gives alpha 0.25.
  Step(3, 0.25);
  Lua(R"(
    expect({animator.normalizedTime, group.alpha}, {1.75, 0.25})
    animator:Play("fade", 0.5)
    expect({animator.currentState, group.alpha}, {"fade", 0.5})
    fails(function() animator:Play("spin") end, 'no state "spin"')
  )");
  // 2.5 s of clip time are five lengths of fade on top of the start at 0.5, hence 5.5. fade does
  // not loop here, so its end values stay while the time runs on.
  Step(5, 0.25);
  Lua("expect({animator.normalizedTime, group.alpha, image.color.a}, {5.5, 1, 0})");
}

TEST_F(ClipsTest, ACurveForAnUnknownTypeOrFieldIsLoggedOnceAndPassedOver) {
  Lua(R"(
    local E = CS.Engine
    local broken = E.AnimationClip()
    broken.name = "broken"
    broken.curves = {
      {type = "Engine.Nowhere", property = "alpha", curve = {keys = {{0, 1}}}},
      {type = "Engine.Image", property = "sprite", curve = {keys = {{0, 1}}}},
      {type = "Engine.Image", property = "color.q", curve = {keys = {{0, 1}}}},
      {path = "Panel", type = "Engine.CanvasGroup", property = "alpha", curve = {keys = {{0, 0.5}, {1, 0.5}}}},
    }
    player = window:AddComponent(typeof(E.Animation))
    player:AddClip(broken, "broken")
    player:Play("broken")
  )");
  // Taken before a frame runs, so the errors come from Play itself, one for each bad curve in the
  // order of the clip.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no such component type"),
                                                 testing::HasSubstr("the field is not a number"),
                                                 testing::HasSubstr("no such member")));
  Step(3);
  Lua("expect(group.alpha, 0.5)");
}

}  // namespace
}  // namespace engine
