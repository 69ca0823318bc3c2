/*
 * Plays animations on a SkeletalGraphic from Lua and checks the track's time, its completion and
 * the skeleton's setup pose.
 */
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

using SkeletalGraphicTest = UITest;

TEST_F(SkeletalGraphicTest, TracksPlayNamedAnimationsFromTheSetupPose) {
  Lua(R"(
    local E = CS.Engine
    local flag = E.SceneObject("flag", E.SceneObject.Find("Canvas").transform):AddComponent(typeof(E.SkeletalGraphic))
    flag.AnimationState.animations = {click = 0.5, idle = 1}
    flag.startingAnimation, flag.startingLoop = "idle", true
    graphic = flag)");
  // Ninety frames are 1.5 seconds, so the looping idle of 1 second stands at 0.5 in its second
  // round.
  Step(90);
  Lua(R"(
    local state = graphic.AnimationState
    expect({state:GetCurrent(0).animation, state:GetCurrent(0).time, graphic.Skeleton.inSetupPose}, {"idle", 0.5, false})
    state:ClearTracks()
    graphic.Skeleton:SetToSetupPose()
    state:SetAnimation(0, "click", false)
    state:Update(0)
    expect({state:GetCurrent(0).time, graphic.Skeleton.inSetupPose}, {0, true})
    fails(function() state:SetAnimation(1, "spin", true) end, 'no animation "spin"'))");
  // Forty frames are about 0.67 seconds, past the 0.5 of click, which does not loop and so stays
  // at its end.
  Step(40);
  Lua("expect({graphic.AnimationState:GetCurrent(0).time, graphic.AnimationState:GetCurrent(0).isComplete}, {0.5, "
      "true})");
}

}  // namespace
}  // namespace engine
