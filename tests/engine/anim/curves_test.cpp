/*
 * Checks the curve arithmetic, the reading of curves from JSON and the damped spring of SmoothDamp
 * against values worked out by hand. The curve and spring tests run in Lua through the script
 * bindings, while the JSON test calls the reader from C++. Curves sort their keys by time however
 * they are given, and both sides rely on that.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_curve.h"
#include "reflect/json.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

using testing::HasSubstr;

class CurvesTest : public support::PlayerTest {};

TEST_F(CurvesTest, ACurveJoinsItsKeysSmoothlyAndHoldsItsEnds) {
  Lua(R"(
    local Curve, Key = CS.Engine.AnimationCurve, CS.Engine.Keyframe
    local linear = Curve.Linear(0, 0, 2, 1)
    local ease = Curve.EaseInOut(0, 0, 1, 1)
    -- Rises with slope 4 from 0 and arrives flat at 1; the keys are given out of order.
    local shaped = Curve({keys = {Key(1, 1, 0, 0), Key(0, 0, 0, 4)}})
    local stepped = Curve({keys = {Key(0, 2, 0, math.huge), Key(1, 5)}})
    local cases = {
      {Curve(), 0.5, 0},
      {Curve({keys = {Key(3, 7)}}), -10, 7},
      {linear, -1, 0}, {linear, 0, 0}, {linear, 0.5, 0.25}, {linear, 2, 1}, {linear, 9, 1},
      {ease, 0.25, 0.15625}, {ease, 0.5, 0.5}, {ease, 0.75, 0.84375},
      -- h(s) = (2s^3 - 3s^2 + 1) 0 + (s^3 - 2s^2 + s) 4 + (-2s^3 + 3s^2) 1 at s = 0.5.
      {shaped, 0.5, 1.0}, {shaped, 0.25, 0.15625 + 0.5625}, {shaped, 1, 1},
      {stepped, 0.99, 2}, {stepped, 1, 5},
    }
    for i, case in ipairs(cases) do
      local curve, time, value = table.unpack(case)
      expect({i, curve:Evaluate(time)}, {i, value})
    end
    expect(shaped.keys[1].time, 0)
    expect(shaped.length, 2)

    local grown = Curve()
    expect({grown:AddKey(1, 10), grown:AddKey(0, 0), grown:AddKey(Key(0.5, 5, 10, 10)), grown.length}, {0, 0, 1, 3})
    expect(grown:Evaluate(0.75), 8.125))");
}

TEST_F(CurvesTest, CurvesAreReadFromContentByKeyListsOrObjects) {
  const reflect::Json json = reflect::ParseJson(R"([
    {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]},
    {"keys": [{"time": 1, "value": 3}, {"time": 0, "value": 1, "outTangent": 2, "inTangent": 2}]}])");
  const auto curves = reflect::FromValue<std::vector<AnimationCurve>>(
      reflect::JsonReader().Read(json, reflect::TypeOf<std::vector<AnimationCurve>>(), "curves"));
  ASSERT_EQ(curves.size(), 2U);
  EXPECT_FLOAT_EQ(curves[0].Evaluate(0.5F), 0.5F);
  // The key at time 0 stands second in the JSON, so finding its tangent at index 0 proves the
  // sorting.
  EXPECT_FLOAT_EQ(curves[1].keys()[0].outTangent, 2);
  EXPECT_FLOAT_EQ(curves[1].Evaluate(1), 3);

  // An unknown field is an error and not skipped, and the message carries the name given to Read
  // plus the index in the list.
  const auto bad = reflect::ParseJson(R"([{"keys": [[0, 0]], "loop": true}])");
  try {
    reflect::JsonReader().Read(bad, reflect::TypeOf<std::vector<AnimationCurve>>(), "wheel.animationCurves");
    FAIL() << "an unknown field was read";
  } catch (const base::Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("wheel.animationCurves[0]"));
    EXPECT_THAT(error.what(), HasSubstr("\"loop\""));
  }
}

TEST_F(CurvesTest, SmoothDampFollowsACriticallyDampedSpringWithoutOvershoot) {
  // One frame runs first because a call below leaves out its time step and takes the frame's. At t
  // = smoothTime, omega t is 2, so 3 e^-2 = 0.406 of the gap is left and the value is about 59.4
  // at each step size. Unlimited, this spring would peak near 100 * omega / e = 490 units a
  // second, so the limit of 50 really bites.
  Step();
  // From rest, a critically damped spring with omega = 2 / smoothTime leaves (1 + omega t) e^(-omega t) of the gap.
  Lua(R"(
    local Smoothing = CS.Engine.Smoothing
    local function run(seconds, step, maxSpeed)
      local value, velocity, peak = 0, 0, 0
      for _ = 1, math.floor(seconds / step + 0.5) do
        local last = value
        value, velocity = Smoothing.SmoothDamp(value, 100, velocity, 0.15, maxSpeed, step)
        peak = math.max(peak, (value - last) / step)
        assert(value <= 100, "overshot")
      end
      return value, velocity, peak
    end
    for _, step in ipairs({1 / 120, 1 / 60, 1 / 20}) do
      local value = run(0.15, step)
      expect({step, math.abs(value - (100 - 100 * 3 * math.exp(-2))) < 0.5}, {step, true})
    end
    expect(run(3, 1 / 60), 100)
    local _, _, peak = run(1, 1 / 60, 50)
    expect(peak <= 50 + 1e-3, true)

    -- No time passes: nothing moves, and the velocity is kept.
    expect({Smoothing.SmoothDamp(3, 100, 7, 0.15, nil, 0)}, {3, 7})
    -- Without a time step, the frame's.
    expect(Smoothing.SmoothDamp(0, 100, 0, 0.15) > 0, true)
    -- At the target and at rest: stays.
    expect({Smoothing.SmoothDamp(5, 5, 0, 0.15, nil, 1 / 60)}, {5, 0}))");
}

}  // namespace
}  // namespace engine
