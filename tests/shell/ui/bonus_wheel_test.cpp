#include <nlohmann/json.hpp>

#include "engine/content/instantiate.h"
#include "engine/content/template_reader.h"
#include "reflect/json.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A wheel from a template with three curves that end at 1: a quick start (0), an ease in and out (1) and a line (2).
// Frames of a quarter second make the 4 s of a spin exactly 16 frames.
class BonusWheelTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    const auto made = engine::ReadTemplate(reflect::ParseJson(R"({
      "name": "Wheel",
      "components": [{"type": "Pavex.BonusWheel", "fields": {"animationCurves": [
        {"keys": [[0, 0, 0, 2], [1, 1, 0, 0]]},
        {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]},
        {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}}]})"),
                                           "wheel.prefab", "Wheel", nullptr);
    engine::Instantiate(*made, nullptr);
    Step();
    Lua(R"(
      wheel = CS.Engine.SceneObject.Find("Wheel"):GetComponent(typeof(CS.Pavex.BonusWheel))
      updates, stops = 0, 0
      wheel.onUpdate:Add(function() updates = updates + 1 end)
      wheel.onReelStop:Add(function() stops = stops + 1 end)
      function angle() return wheel.transform.localEulerAngles.z end
      function turnTo(z) wheel.transform.localEulerAngles = CS.Engine.Vector3(0, 0, z) end
      function counted() local seen = {updates, stops}; updates, stops = 0, 0; return seen end)");
  }

  void Frames(int count) { Step(count, 0.25); }
};

TEST_F(BonusWheelTest, SpinsLandThePrizeAfterTheRoundsAndReportEachFrameAndTheStop) {
  // Eight prizes of 45 degrees and four rounds: prize 3 lies at -1440 - 90 degrees.
  Lua(R"(
    expect({#wheel.animationCurves, wheel.duration, wheel.prizeCount, wheel.round}, {3, 4, 8, 4})
    cases = {
      {"StartSpin", 0, -1530, 270},
      {"StartSpinFix", 90, -1620, 270},
      {"StartSpin", 90, -1530, 0},
      {"StartSpinFix", 0, -1530, 270},
    }
    function begin(i)
      local method, from, turn = table.unpack(cases[i])
      turnTo(from)
      expect({i, wheel[method](wheel, 3)}, {i, turn})
      expect({i, wheel.startAngle, wheel.targetAngle, wheel.timer}, {i, from, turn, 0})
    end)");
  for (int i = 1; i <= 4; ++i) {
    Lua("n = " + std::to_string(i) + "; begin(n)");
    Frames(16);
    Lua("expect({n, counted()}, {n, {16, 0}})");
    Frames(1);
    Lua("expect({n, counted(), angle()}, {n, {0, 1}, cases[n][4]})");
    Frames(3);
    Lua("expect({n, counted()}, {n, {0, 0}})");
  }

  // Along the curve: the eased spin is half turned after half the time. The frame that shows time t is the one after
  // the frame in which t was reached.
  Lua("turnTo(0); wheel.Debug = true; wheel.curveIndex = 1; wheel:StartSpin(3, 0)");
  Frames(9);
  Lua("expect({wheel.timer, angle()}, {2.25, 360 - 765 % 360})");

  // A prize count changed after the start counts from the next start only; an offset moves every prize.
  Lua("wheel.prizeCount = 4; wheel.offset = 10; wheel.round = 1; expect(wheel:StartSpin(2), 10 - 360 - 45)");
}

TEST_F(BonusWheelTest, ACurveIsTheOneAskedForElseARandomOneAndDebugOverridesBoth) {
  // The curves tell themselves apart at a quarter of the time.
  Lua(R"(
    local function which()
      local share = wheel.targetCurve:Evaluate(0.25)
      for index, value in pairs({[0] = 0.4375, [1] = 0.15625, [2] = 0.25}) do
        if math.abs(share - value) < 1e-4 then return index end
      end
    end
    local function chosen(given, debug, debugIndex)
      wheel.Debug, wheel.curveIndex = debug, debugIndex
      local seen = {}
      for _ = 1, 60 do
        wheel:StopToTargetAngle(1, given)
        seen[which()] = true
      end
      local list = {}
      for index = 0, 2 do if seen[index] then table.insert(list, index) end end
      return list
    end
    local cases = {
      {1, false, 0, {1}},
      {0, false, 2, {0}},
      {5, false, 0, {0, 1, 2}},
      {-1, false, 0, {0, 1, 2}},
      {nil, false, 0, {0, 1, 2}},
      {0, true, 2, {2}},
      {5, true, 1, {1}},
      -- A debug index that the list does not have leaves the choice as it was.
      {0, true, 7, {0}},
    }
    for i, case in ipairs(cases) do
      local given, debug, debugIndex, expected = table.unpack(case)
      expect({i, chosen(given, debug, debugIndex)}, {i, expected})
    end)");
}

TEST_F(BonusWheelTest, StopToTargetAnglePlacesTheWheelAtOnceOrEndsTheRunningSpinAtThePrize) {
  Lua(R"(
    wheel:StopToTargetAngle(1)
    expect({angle(), wheel.targetAngle, wheel.startAngle, counted()}, {0, -1440, 0, {0, 0}})
    turnTo(90)
    wheel:StopToTargetAngle(2)
    expect({angle(), wheel.targetAngle}, {45, -1395}))");
  Frames(3);
  Lua("expect(counted(), {0, 0})");

  // Relative spin from 0: it now ends at prize 5 instead of 3.
  Lua("turnTo(0); wheel:StartSpin(3)");
  Frames(4);
  Lua("expect(counted(), {4, 0}); wheel:StopToTargetAngle(5); expect({angle(), counted()}, {180, {0, 1}})");
  Frames(20);
  Lua("expect({angle(), counted()}, {180, {0, 0}})");

  // A spin to the prize's own angle, from 90: it ends at prize 2's own angle.
  Lua("turnTo(90); wheel:StartSpinFix(3)");
  Frames(2);
  Lua("wheel:StopToTargetAngle(2); expect({angle(), counted()}, {360 - 1485 % 360, {2, 1}})");
  Frames(20);
  Lua("expect(counted(), {0, 0})");
}

TEST_F(BonusWheelTest, WithoutCurvesOrTimeOrPrizesTheWheelStillBehaves) {
  // Without curves, an even turn.
  Lua("wheel.animationCurves = {}; turnTo(0); wheel:StartSpin(2)");
  Frames(9);
  Lua("expect({angle(), counted()}, {360 - (1485 / 2) % 360, {9, 0}})");
  Frames(8);
  Lua("expect({angle(), counted()}, {315, {7, 1}})");

  // A duration of 0 ends in the next frame, without a frame of turning.
  Lua("wheel.duration = 0; turnTo(0); expect(wheel:StartSpinFix(2), -1485)");
  Frames(1);
  Lua("expect({angle(), counted()}, {315, {0, 1}})");

  // Too few prizes: an error, and no spin.
  Lua(R"(
    local other = CS.Engine.SceneObject("Empty wheel"):AddComponent(typeof(CS.Pavex.BonusWheel))
    other.prizeCount = 0
    empty = other)");
  Step();
  Lua("expect({empty:StartSpin(1), empty:StartSpinFix(1)}, {0, 0}); empty:StopToTargetAngle(1)");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("has 0 prizes"), HasSubstr("has 0 prizes"), HasSubstr("has 0 prizes")));
  Frames(20);
  Lua("expect({empty.transform.localEulerAngles.z, empty.timer}, {0, 0})");

  // Turned back when enabled, if asked.
  Lua("turnTo(90); wheel.resetRotationOnEnable = true; wheel.enabled = false; wheel.enabled = true");
  Lua("expect(angle(), 0)");
}

}  // namespace
}  // namespace shell
