/*
 * Checks through Lua that re-aiming a path moves its end points and that the completion event
 * comes from the walkers in the scene. Path must run first: it leaves coin, spline and aim as Lua
 * globals, which the later chunks read. Step then plays frames, so that walkers advance and
 * destroyed objects go.
 */
#include "base/format.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

class BezierPathTest : public support::PlayerTest {
 protected:
  // A path of `points` points along the x axis, 100 apart, the first carrying a coin 5 units off; then a re-aimer on
  // the path's parent and, when asked, walkers.
  void Path(int points, const std::string& walkers = "") {
    // Format fills {0} and {1}, so Lua's own braces are doubled. The root stays inactive until the
    // last line, so nothing under it is active while half built. Only point 2 is raised: three
    // points stand at (0, 0), (100, 100) and (200, 0).
    Lua(base::Format(R"(
      local E = CS.Engine
      local root = E.SceneObject("root")
      root:SetActive(false)
      local path = E.SceneObject("path", root.transform)
      for i = 1, {0} do
        local point = E.SceneObject("p" .. i, path.transform):AddComponent(typeof(E.BezierPoint))
        point.position = {{(i - 1) * 100, i == 2 and 100 or 0, 0}}
      end
      local first = path.transform:Find("p1")
      if first then
        coin = E.SceneObject("coin", first).transform
        coin.localPosition = {{5, 5, 0}}
      end
      spline = path:AddComponent(typeof(E.BezierSpline))
      {1}
      aim = root:AddComponent(typeof(CS.Pavex.ResetBezierStartEndPoint))
      root:SetActive(true))",
                     points, walkers));
  }
};

TEST_F(BezierPathTest, ReAimingMovesTheEndsAndCarriesWhatHangsOnTheFirstPoint) {
  Path(3);
  // The coin loses its offset and lands on the moved first point, while the middle point stays.
  // The length is 180.28 + 223.61, hence a tolerance. Without walkers there is no event.
  Lua(R"(
    local E = CS.Engine
    aim.linear = true
    aim:ResetStartEndPoint({-50, 0, 0}, {300, 0, 0})
    expect({aim.inited, aim.StartPoint, aim.EndPoint, aim.spline == spline, spline.Count},
           {true, E.Vector3(-50, 0, 0), E.Vector3(300, 0, 0), true, 3})
    expect({spline:Point(0).position, coin.position, spline:Point(2).position, spline:Point(1).position},
           {E.Vector3(-50, 0, 0), E.Vector3(-50, 0, 0), E.Vector3(300, 0, 0), E.Vector3(100, 100, 0)})
    -- Straight segments: a quarter of the way is half way along the first one.
    expect({spline:GetPoint(0), spline:GetPoint(0.25), spline:GetPoint(0.5), spline:GetPoint(0.75), spline:GetPoint(1)},
           {E.Vector3(-50, 0, 0), E.Vector3(25, 50, 0), E.Vector3(100, 100, 0), E.Vector3(200, 50, 0), E.Vector3(300, 0, 0)})
    expect(math.abs(spline.length - (math.sqrt(150 ^ 2 + 100 ^ 2) + math.sqrt(200 ^ 2 + 100 ^ 2))) < 0.01, true)
    expect(aim:GetOnCompleteEvent(), nil)
  )");
}

TEST_F(BezierPathTest, APathOfOnePointOnlyStoresThePoints) {
  Path(1);
  // Neither the single point nor the coin moves, yet the two given positions are kept.
  Lua(R"(
    local E = CS.Engine
    aim:ResetStartEndPoint({7, 8, 9}, {1, 2, 3})
    expect({aim.inited, aim.StartPoint, aim.EndPoint, spline:Point(0).position, coin.localPosition},
           {true, E.Vector3(7, 8, 9), E.Vector3(1, 2, 3), E.Vector3(0, 0, 0), E.Vector3(5, 5, 0)})
    fails(function() spline:Point(1) end, "no point 1")
  )");
}

TEST_F(BezierPathTest, TheCompletionEventIsTheSpeedWalkersElseTheTimeWalkers) {
  // This text is pasted into the chunk of Path, so it can use the locals E and root.
  Path(2, R"(
      local walker = E.SceneObject("walker", root.transform)
      speedy = walker:AddComponent(typeof(E.BezierWalkerWithSpeed))
      speedy.spline, speedy.speed = spline, 40
      timed = E.SceneObject("timed", root.transform):AddComponent(typeof(E.BezierWalkerWithTime))
      timed.spline, timed.travelTime, timed.travelMode = spline, 1, E.TravelMode.Loop)");
  Lua(R"(
    aim.linear = true
    aim:ResetStartEndPoint({0, 0, 0}, {100, 0, 0})
    done, laps = 0, 0
    aim:GetOnCompleteEvent():Add(function() done = done + 1 end)
    timed.onPathCompleted:Add(function() laps = laps + 1 end)
    expect(aim:GetOnCompleteEvent() == speedy.onPathCompleted, true)
  )");
  // Half a second at speed 40 is 20 units; half of a 1 s trip over 100 units is 50.
  Step(1, 0.5);
  Lua(R"(
    expect({speedy.transform.position.x, timed.NormalizedT, timed.transform.position.x}, {20, 0.5, 50})
  )");
  // At 3 s the speed walker would be at 120 but is held at 100 and has reported once; the looping
  // one has finished three laps.
  Step(5, 0.5);
  Lua(R"(
    expect({speedy.NormalizedT, speedy.transform.position.x, done, laps}, {1, 100, 1, 3})
    speedy.sceneObject:Destroy()
  )");
  // This frame lets the destruction take effect before the event is asked for again.
  Step();
  Lua("expect(aim:GetOnCompleteEvent() == timed.onPathCompleted, true)");
}

}  // namespace
}  // namespace shell
