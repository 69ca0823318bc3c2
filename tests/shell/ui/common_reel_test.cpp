#include "shell/ui/common_reel.h"

#include <functional>

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A reel object 600 units high (unless `Build` is told otherwise) with a symbol template 180 high, both with their
// origin at the bottom, so that a row is 210 units. Scripts have twenty sprites, `idOf` each one's id, a `Build` that
// sets the reel up on a strip whose position i holds the symbol i (in the caller's numbering), `stops` counting the
// callbacks, and `Shown()`, the strip positions that the images show on rows 0, 1 and 2, read from their places and
// sprites.
class CommonReelTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    engine::SceneObject& reel = engine::SceneObject::Create("Reel");
    reel.transform().sizeDelta = {120, 600};
    reel.transform().pivot = {0.5F, 0};
    engine::SceneObject& symbol = engine::SceneObject::Create("symbol", &reel.transform());
    symbol.transform().sizeDelta = {120, 180};
    symbol.transform().pivot = {0.5F, 0};
    symbol.AddComponent<engine::Image>();
    Lua(R"(
      reel = CS.Engine.SceneObject.Find("Reel"):AddComponent(typeof(CS.CommonReel))
      sprites, idOf = {}, {}
      for id = 0, 19 do
        sprites[id + 1] = CS.Engine.Sprite.Covering(CS.Engine.Texture(2, 2))
        idOf[sprites[id + 1]] = id
      end
      stops = 0
      function Build(settings, base, strip, height)
        local config = reel.config
        config.Sprites = sprites
        for name, value in pairs(settings or {}) do config[name] = value end
        reel.config = config
        if not strip then
          strip = {}
          for position = 0, 19 do strip[position + 1] = position + (base or 0) end
        end
        reel:Init(height or 600, strip, base or 0, function() stops = stops + 1 end)
      end
      function Images()
        local images = {}
        for index, symbol in ipairs(reel.symbols) do
          images[index] = {row = symbol.transform.localPosition.y / 210, shows = idOf[symbol.image.sprite]}
        end
        return images
      end
      function Shown()
        local rows = {}
        for _, image in ipairs(Images()) do
          if math.abs(image.row - math.floor(image.row + 0.5)) > 1e-3 then return "off the rows" end
          rows[math.floor(image.row + 0.5)] = image.shows
        end
        return {rows[0], rows[1], rows[2]}
      end
      -- Whether the images in sight, from the bottom up, show the strip in its order.
      function InOrder()
        local seen = {}
        for _, image in ipairs(Images()) do
          if image.row > -180 / 210 and image.row < 600 / 210 then seen[#seen + 1] = image end
        end
        table.sort(seen, function(a, b) return a.row < b.row end)
        for index = 2, #seen do
          if seen[index].shows ~= (seen[index - 1].shows + 1) % 20 then return false end
        end
        return true
      end
      -- Whether each image on a visible row showed its symbol already before.
      function Unchanged(before)
        for index, image in ipairs(Images()) do
          if image.row > -0.5 and image.row < 2.5 and before[index].shows ~= image.shows then return false end
        end
        return true
      end)");
  }

  // Spins, asks for `target` after `spinFrames` frames and steps frames of `frameTime(n)` seconds until the reel
  // stops. Checks that it lands, on the rows, with the target in the middle and one callback, and stays there. With
  // `smooth`, also that the images in sight show the strip in its order on every frame, but for the few rows after
  // the stop began, where the strip skips ahead to the target (five rows), and that the landing changes no visible
  // symbol.
  void SpinAndLand(int target, int spinFrames, const std::function<double(int)>& frameTime, bool smooth) {
    SCOPED_TRACE(base::Format("target {0}", target));
    Lua("stops, asked = 0, false; reel:StartSpin()");
    const auto step = [&](double seconds) {
      Step(1, seconds);
      if (smooth)
        Lua("assert(asked and not reel.stopFlag and reel.curOffset < reel.targetOffset - 15 or InOrder(), 'in order')");
    };
    int frame = 0;
    for (; frame < spinFrames; ++frame) step(frameTime(frame));
    Lua("asked = true; reel:StopSpin(" + std::to_string(target) + ")");
    double seconds = 0;
    while (Eval<int>("stops") == 0 && seconds < 120) {
      Lua("before = Images()");
      const double length = frameTime(frame++);
      step(length);
      seconds += length;
    }
    const std::string rows = "{" + std::to_string((target + 19) % 20) + ", " + std::to_string(target) + ", " +
                             std::to_string((target + 1) % 20) + "}";
    Lua("expect({stops, reel.isSpinning, Shown()}, {1, false, " + rows + "})");
    if (smooth) Lua("expect(Unchanged(before), true)");
    Step(3, frameTime(frame));
    Lua("expect({stops, Shown()}, {1, " + rows + "})");
  }
};

TEST_F(CommonReelTest, TheGeometryFollowsTheHeightsAndTheLayout) {
  Lua(R"(
    Build()
    expect({reel.spaceY, reel:Calculate_pos_y(1), reel.bounce_uni_length, reel.bounce_uni_length / 2 * 210},
           {30, 210, 0.857143, 90})
    expect({reel.bottomBord, reel.topBord, reel.middle, reel.symbolCount, reel.bounce_length}, {-1, 3, 1, 20, 180})
    expect({#reel.symbols, reel.symbols[1].name, reel.symbols[4].name, reel.symbols[2].index}, {4, "symbol_0", "symbol_3", 1})
    local object = CS.Engine.SceneObject.Find("Reel")
    expect({object.transform.childCount, object.transform:GetChild(0).sceneObject.activeSelf}, {5, false})
    expect({CS.LayoutMode.THREE, CS.LayoutMode.HALF_ONE_HALF}, {0, 1})
    expect(CS.CommonReelConfig.dict[CS.LayoutMode.HALF_ONE_HALF].stableOffset, -0.5)
    expect({reel.config.basic.imageCount, reel.config.basic.stableOffset, reel.config.startSpeed}, {4, -1, 5})

    -- Two symbol heights in 400 units, half a row above and below the middle one: the reel sinks by half its height.
    Build({mode = CS.LayoutMode.HALF_ONE_HALF}, 0, {0, 1, 2}, 400)
    expect({reel.spaceY, reel:calculate_space_y(), object.transform.localPosition.y}, {20, 20, -200})
  )");
  // The copies of the first build go at the end of the frame.
  Step();
  Lua(R"(expect(CS.Engine.SceneObject.Find("Reel").transform.childCount, 5))");
}

TEST_F(CommonReelTest, NumberHelpersFloorAndRoundHalfDown) {
  Lua(R"(
    Build()
    local R = CS.CommonReel
    for _, case in ipairs({
      {R.Mode(-1, 20), 19}, {R.Mode(20, 20), 0}, {R.Mode(45, 20), 5}, {R.Mode(-21, 20), 19},
      {R.Mode(-0.25, 4), 3.75}, {R.Mode(5.5, 4), 1.5},
      {R.ToInt(2.5), 2}, {R.ToInt(2.51), 3}, {R.ToInt(-0.5), -1}, {R.ToInt(-0.49), 0},
      {R.SnapToInt(1.5), 1}, {R.SnapToInt(-1.5), -2},
      {reel:GetNormalizedSymbolIndex(-1), 19}, {reel:GetNormalizedSymbolIndex(20), 0},
      {reel:GetNormalizedSymbolIndex(7), 7},
    }) do
      expect(case[1], case[2])
    end
    expect(math.type(R.Mode(7, 3)), "integer")
    fails(function() R.Mode(3, 0) end, "modulus")
  )");
}

TEST_F(CommonReelTest, ResetPutsTheStripAroundItsMiddleIndex) {
  struct Case {
    int middleIndex;
    const char* shown;  // Rows -1, 0, 1 and 2.
  };
  for (const Case& c : {Case{5, "{3, 4, 5, 6}"}, Case{0, "{18, 19, 0, 1}"}, Case{19, "{17, 18, 19, 0}"}}) {
    const std::string middle = std::to_string(c.middleIndex);
    Lua("Build({start_middle_index = " + middle + "}); want = " + c.shown);
    Lua("expect({reel.topSymbolIndex, reel.curOffset}, {(" + middle + " + 1) % 20, 0})");
    Lua(R"(
      local rows = {}
      for index, image in ipairs(Images()) do rows[index] = {image.row, image.shows} end
      expect(rows, {{-1, want[1]}, {0, want[2]}, {1, want[3]}, {2, want[4]}})
    )");
  }
}

TEST_F(CommonReelTest, AStopLandsTheCallersPositionInTheMiddleOnceAndASecondStartChangesNothing) {
  Lua("Build({start_middle_index = 5}, 1)");
  Lua("reel:StartSpin()");
  Step(30);
  Lua(R"(
    local speed, offset = reel.curSpeed, reel.curOffset
    reel:StartSpin()
    expect({reel.curSpeed, reel.curOffset, reel.isSpinning}, {speed, offset, true})
    reel:StopSpin(7)
    expect({reel.stopFlag, reel.targetLogicIndex}, {true, 6})
  )");
  ASSERT_TRUE(StepUntil("stops > 0", 1.0 / 60));
  Lua(R"(
    expect({Shown(), stops, reel.stopFlag}, {{5, 6, 7}, 1, false})
    -- The stop ran half a symbol past the target before it came back.
    expect(reel.targetOffset - reel.curOffset < 0.1, true)
  )");
}

TEST_F(CommonReelTest, AStopAskedBeforeTheSpinBeginsWithItAndRunsHalfASymbolPastTheTarget) {
  Lua(R"(
    Build()
    reel:StopSpin(7)
    reel:StartSpin()
    farthest = -math.huge
    expect(reel.stopFlag, true)
  )");
  // The stop waits for the first image to come in at the top; from there the reel slows over one more strip length
  // and half a symbol, 0.4286 rows, before it runs back.
  ASSERT_TRUE(StepUntil(
      [&] {
        Lua("if not reel.stopFlag then farthest = math.max(farthest, reel.curOffset - reel.targetOffset) end");
        return Eval<int>("stops") > 0;
      },
      1.0 / 60));
  Lua(R"(
    expect({stops, Shown()}, {1, {6, 7, 8}})
    -- Within what the speed's steps of a frame take off the distance.
    expect(math.abs(farthest - reel.bounce_uni_length / 2) < 0.06, true)
  )");
}

TEST_F(CommonReelTest, EveryTargetLandsAtEveryFrameRate) {
  // The defaults, and a reel fast enough to pass more than a row in a frame at 15 frames a second.
  for (const char* settings : {"start_middle_index = 3", "startSpeed = 6, acc_start = 14, uniformSpeed = 20"}) {
    Lua(std::string("Build({") + settings + "})");
    for (const int rate : {15, 30, 60, 144}) {
      SCOPED_TRACE(base::Format("{0} with {1} frames a second", settings, rate));
      for (int target = 0; target < 20; ++target) {
        SpinAndLand(
            target, rate, [rate](int) { return 1.0 / rate; }, true);
      }
    }
  }
}

TEST_F(CommonReelTest, EveryTargetLandsUnderUnevenFramesAndLongHitches) {
  struct Case {
    const char* name;
    int hitchFrame;  // Frames after the stop was asked for; -1 for the first frame that runs back up.
    double hitch;    // Seconds.
  };
  const Case cases[] = {
      {"when the stop is asked", 0, 4},
      {"while it slows down", 60, 2},
      {"as it bounces back", -1, 3},
      {"a minute long", 20, 60},
  };
  constexpr double kUneven[] = {1.0 / 60, 1.0 / 15, 0.004, 1.0 / 30, 0.12, 1.0 / 144};
  constexpr int kSpin = 45;
  Lua("Build()");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int target = 0; target < 20; ++target) {
      bool hitched = false;
      SpinAndLand(
          target, kSpin,
          [&](int frame) {
            const bool now =
                c.hitchFrame < 0 ? !hitched && Eval<bool>("reel.curSpeed < 0") : frame == kSpin + c.hitchFrame;
            hitched = hitched || now;
            return now ? c.hitch : kUneven[frame % 6];
          },
          false);
      EXPECT_TRUE(hitched);
    }
  }
}

TEST_F(CommonReelTest, AStopEndsWhateverTheSpeedItBeginsAt) {
  for (const char* settings : {
           "startSpeed = 1, acc_start = 0",                      // Below the speed at which slowing down ends.
           "startSpeed = 2, acc_start = 0",                      // Exactly at it.
           "startSpeed = 0, acc_start = 0",                      // Standing.
           "startSpeed = 40, acc_start = 0, uniformSpeed = 40",  // Fast.
           "startSpeed = 3, acc_start = 0, minSpeed = 0",        // No speed to bounce back at.
       }) {
    SCOPED_TRACE(settings);
    Lua(std::string("Build({") + settings + "})");
    for (const int target : {0, 9, 19})
      SpinAndLand(
          target, 20, [](int) { return 1.0 / 60; }, false);
  }
}

TEST_F(CommonReelTest, TheNextSpinSetsOffFromWhereTheLastLandedAndContinuesTheStrip) {
  Lua("Build()");
  // Frames of 1/15 s leave the bounce well below the target, to be rounded onto the rows.
  SpinAndLand(
      12, 15, [](int) { return 1.0 / 15; }, true);
  Lua(R"(
    landed = Images()
    reel:StartSpin()
  )");
  Step();
  Lua(R"(
    for index, image in ipairs(Images()) do
      expect((landed[index].row - image.row) % 4, reel.curSpeed / 60)
    end
    -- A stop's callback may start the next spin: each spin calls back once.
    reel.spinStopCallback = function()
      stops = stops + 1
      if stops < 3 then reel:StartSpin(); reel:StopSpin(stops * 5) end
    end
    reel:StopSpin(0)
  )");
  ASSERT_TRUE(StepUntil("stops == 3", 1.0 / 60));
  Step(30);
  Lua("expect({stops, Shown()}, {3, {9, 10, 11}})");
}

TEST_F(CommonReelTest, AnEmptyStripOrAMissingTemplateLeavesTheReelUnbuilt) {
  Lua(R"(
    Build(nil, 0, {})
    reel:StartSpin()
    expect({#reel.symbols, reel.isSpinning, CS.Engine.SceneObject.Find("Reel").transform.childCount}, {0, false, 1})
  )");
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("symbolIndecies")));

  Lua(R"(
    local bare = CS.Engine.SceneObject("Bare"):AddComponent(typeof(CS.CommonReel))
    bare:Init(600, {1, 2, 3}, 1, nil)
    bare:StartSpin()
    expect({#bare.symbols, bare.isSpinning, bare.symbolCount, bare.index_correction}, {0, false, 3, -1})
  )");
  EXPECT_THAT(TakeErrors(), ElementsAre("Reel下边应该有一个Image作为 symbol 的prefab"));
}

TEST_F(CommonReelTest, ASymbolWithoutASpriteIsReportedAndShowsNone) {
  Lua(R"(
    Build(nil, 0, {0, 1, 25, 3})
    expect(reel:GetSpriteBySymbolIndex(1), sprites[2])
    expect(reel:GetSpriteBySymbolIndex(2), nil)
    expect(reel:GetSpriteBySymbolIndex(9), nil)
    local images = Images()
    expect({images[2].shows, images[3].shows, images[4].shows}, {3, 0, 1})
    expect({images[1].shows, reel.symbols[1].image.sprite}, {nil, nil})
  )");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("SymbolIndex out of bound", "SymbolIndex out of bound", "SymbolIndex out of bound"));
}

TEST_F(CommonReelTest, SymbolsMoveAndReportLeavingTheirBorders) {
  Lua(R"(
    Build()
    local symbol = reel.symbols[1]
    local heard = {}
    local function note(s) heard[#heard + 1] = s.name .. " " .. s.PosIndex end
    symbol:SetPosIndex(-0.5, note)
    symbol:SetPosIndex(2.75, note)
    symbol:MoveDown(4, -1, note)
    symbol:MoveUp(4.5, 3, note)
    symbol:MoveDown(0.25, -1, note)
    expect({heard, symbol.PosIndex}, {{"symbol_0 -0.5", "symbol_0 -1.25", "symbol_0 3.25"}, 3})
    symbol:SetPosY(105)
    expect(symbol.transform.localPosition.y, 105)
    symbol:SetSprite(sprites[4], 0, 0)
    expect(idOf[symbol.image.sprite], 3)
  )");
}

}  // namespace
}  // namespace shell
