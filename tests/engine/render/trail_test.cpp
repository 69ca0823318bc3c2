/*
 * Moves a trail and plays particle systems from Lua in frames of chosen length, then checks what
 * scripts read back and, for the trail, the pixels of a captured picture. The components are Lua
 * globals, so a later chunk in the same test still reaches them. Time passes only in Step, which
 * makes each expected place and time a sum of the steps before it.
 */
#include "base/format.h"
#include "engine/render/drawing.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

class TrailTest : public support::PlayerTest {
 protected:
  TrailTest() { settings.device.width = 200, settings.device.height = 100; }
};

TEST_F(TrailTest, ATrailKeepsThePlacesOfItsTimeAndANegativeTimeForgetsThem) {
  Lua(R"(
    local E = CS.Engine
    comet = E.SceneObject("comet")
    trail = comet:AddComponent(typeof(E.TrailRenderer))
    trail.time, trail.startWidth, trail.endWidth, trail.minVertexDistance = 0.5, 20, 20, 1
    trail.startColor, trail.endColor = {1, 1, 1, 1}, {1, 1, 1, 1}
    comet.transform.position = {20, 50, 0}
  )");
  // The step comes before the move, so each pass records the place set by the pass before it, and
  // the step after the loop records 180.
  for (int x = 40; x <= 180; x += 20) {
    Step(1, 0.1);
    Lua(base::Format("comet.transform.position = {{{0}, 50, 0}}", x));
  }
  Step(1, 0.1);
  // Placed at 20, 40, ... 180, one every 0.1 s: those of the last half second are kept.
  Lua(R"(
    expect({trail.positionCount, trail:GetPosition(0).x, trail:GetPosition(trail.positionCount - 1).x}, {6, 80, 180})
    fails(function() trail:GetPosition(6) end, "no position 6")
  )");
  // The streak is 20 wide around y 50, so it covers y 40 to 60 and leaves y 80 dark.
  const std::shared_ptr<Texture> picture = Slot<Drawing>().Capture();
  EXPECT_GT(picture->GetPixel(120, 50).r, 0.9F) << "on the streak";
  EXPECT_LT(picture->GetPixel(40, 50).r, 0.1F) << "where the streak was forgotten";
  EXPECT_LT(picture->GetPixel(120, 80).r, 0.1F) << "beside the streak";

  Lua("trail.time = -1");
  Step();
  Lua("expect(trail.positionCount, 0)");
  EXPECT_LT(Slot<Drawing>().Capture()->GetPixel(120, 50).r, 0.1F);
}

TEST_F(TrailTest, AParticleSystemPlaysFromItsFirstFrameAndLoopsOverItsDuration) {
  Lua(R"(
    local E = CS.Engine
    sparks = E.SceneObject("sparks"):AddComponent(typeof(E.ParticleSystem))
    sparks.duration = 1
    once = E.SceneObject("once"):AddComponent(typeof(E.ParticleSystem))
    once.duration, once.loop = 1, false
  )");
  // Six steps make 1.5 s: the looping system is halfway through its second round, the other has
  // ended and reads 0.
  Step(6, 0.25);
  Lua(R"(
    expect({sparks.isPlaying, sparks.time, once.isPlaying, once.time}, {true, 0.5, false, 0})
    sparks:Pause()
  )");
  Step(2, 0.25);
  Lua(R"(
    expect({sparks.isPlaying, sparks.time}, {false, 0.5})
    sparks:Stop()
    sparks:Play()
    expect(sparks.time, 0)
  )");
}

}  // namespace
}  // namespace engine
