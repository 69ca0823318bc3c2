/*
 * Checks components that animate materials: one shifts texture offsets on a renderer's materials,
 * either cell by cell or by a fixed step, and others write shader properties through an image's
 * material. Scripts set the fields, frames of chosen length advance the animation, and the tests
 * read the materials back. Some effects work on a copy of the material and one writes to the
 * shared material, which decides who else sees the change.
 */
#include <cmath>

#include "base/format.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

class MaterialEffectsTest : public support::PlayerTest {
 protected:
  // A sheet on an inactive object, so that the fields are in place before its creation, as a template's are.
  void Sheet(const std::string& fields) {
    // V, renderer and anim are script globals, since later script calls in the tests use them. The
    // fields are spliced in before the object is activated.
    Lua(R"(
      local E = CS.Engine
      V = E.Vector2
      local object = E.SceneObject("sheet")
      object:SetActive(false)
      renderer = object:AddComponent(typeof(E.MeshRenderer))
      renderer.sharedMaterials = {E.Material("Sheet"), E.Material("Glow")}
      anim = object:AddComponent(typeof(CS.UVAnimCtrl))
      )" +
        fields + R"(
      object:SetActive(true))");
  }

  // Reads both materials, as the animation must move all of them alike. Script lists count from 1.
  std::array<float, 4> Offsets() {
    return {Eval<float>("renderer.materials[1]:GetTextureOffset('_MainTex').x"),
            Eval<float>("renderer.materials[1]:GetTextureOffset('_MainTex').y"),
            Eval<float>("renderer.materials[2]:GetTextureOffset('_MainTex').x"),
            Eval<float>("renderer.materials[2]:GetTextureOffset('_MainTex').y")};
  }
};

TEST_F(MaterialEffectsTest, ASheetStepsAColumnAtATimeAndARowUpAfterTheLast) {
  for (const bool loop : {false, true}) {
    Sheet(base::Format("anim.loop = {0}", loop ? "true" : "false"));
    Lua("expect({anim.singleTextureSize, renderer.materials[2]:GetTextureScale('_MainTex')}, {V(0.25, 0.25), "
        "V(0.25, 0.25)})");
    // Frames of 0.2 s: the sheet's default 5 cells a second move one column each.
    const struct {
      // Frames are counted from the sheet's start; the loop below steps by the difference to the
      // previous entry.
      int frame;
      float x, y;
    } kSteps[] = {{1, 0.25F, 0},  {2, 0.5F, 0},      {3, 0.75F, 0},
                  {4, 1, 0.25F},  {5, 0.25F, 0.25F}, {8, 1, 0.5F},
                  {12, 1, 0.75F}, {16, 1, 1},        {17, loop ? 0.25F : 1, loop ? 0.0F : 1}};
    int frame = 0;
    for (const auto& step : kSteps) {
      Step(step.frame - frame, 0.2);
      frame = step.frame;
      EXPECT_EQ(Offsets(), (std::array{step.x, step.y, step.x, step.y})) << "frame " << frame << ", loop " << loop;
    }
    // The next round makes a new object of the same name, so the old one has to be gone first.
    Lua("CS.Engine.SceneObject.Find('sheet'):Destroy()");
    Step();
  }
}

TEST_F(MaterialEffectsTest, ScrollModeAddsItsStepEachFrameAndWrapsOrStops) {
  for (const bool loop : {true, false}) {
    Sheet(base::Format("anim.isOffset, anim.ox, anim.oy, anim.loop = true, 0.3, -0.5, {0}", loop ? "true" : "false"));
    // A value beyond 1 in size is shown for one frame and loses its whole part before the next
    // step: 1.2 becomes 0.2, and adding 0.3 gives 0.5. Exactly -1 does not wrap yet, as -1.5
    // follows it. Each axis wraps by itself.
    const float wrapped[][2] = {{0.3F, -0.5F}, {0.6F, -1}, {0.9F, -1.5F}, {1.2F, -1}, {0.5F, -1.5F}};
    // Without looping, one axis past its limit stops both: y reaches -1.5 in the third frame, and
    // x stays at 0.9 although it has room left.
    const float stopped[][2] = {{0.3F, -0.5F}, {0.6F, -1}, {0.9F, -1.5F}, {0.9F, -1.5F}, {0.9F, -1.5F}};
    for (const auto& expected : loop ? wrapped : stopped) {
      // The frame lasts half a second, yet the whole step of 0.3 is added: the step counts per
      // frame, not per second.
      Step(1, 0.5);
      const std::array<float, 4> offsets = Offsets();
      EXPECT_NEAR(offsets[0], expected[0], 1e-5) << "loop " << loop;
      EXPECT_NEAR(offsets[1], expected[1], 1e-5) << "loop " << loop;
    }
    Lua("CS.Engine.SceneObject.Find('sheet'):Destroy()");
    Step();
  }
}

TEST_F(MaterialEffectsTest, ClearingIsEnableDisablesTheComponentInTheNextFrame) {
  Sheet("");
  Step(1, 0.2);
  // Clearing the flag leaves the component enabled until its next update. That update disables it
  // without advancing the time, so _frame stays at 0.2. Setting the flag again takes effect at
  // once.
  Lua("anim.isEnable = false");
  Lua("expect({anim.enabled, anim.isEnable, anim._isEnable}, {true, false, false})");
  Step(1, 0.2);
  Lua("expect({anim.enabled, anim._frame}, {false, 0.2})");
  Step(1, 0.2);
  Lua("anim.isEnable = true");
  Lua("expect(anim.enabled, true)");
  Step(1, 0.2);
  // Two columns in all: one from before the pause and one from after it.
  EXPECT_EQ(Offsets(), (std::array{0.5F, 0.0F, 0.5F, 0.0F}));
}

TEST_F(MaterialEffectsTest, ASheetWithoutColumnsOrRowsLogsAnErrorAndMovesNothing) {
  for (const char* counts : {"0, 4", "4, 0", "-2, 4"}) {
    Sheet(base::Format("anim.countX, anim.countY = {0}", counts));
    // The error is logged when the object is activated, before any frame has run. The texture
    // scale keeps its initial (1, 1), so the material is left untouched.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be shown"))) << counts;
    Step(5, 0.2);
    EXPECT_EQ(Offsets(), (std::array{0.0F, 0.0F, 0.0F, 0.0F})) << counts;
    Lua("expect({anim.singleTextureSize, renderer.materials[1]:GetTextureScale('_MainTex')}, {V(0, 0), V(1, 1)})");
    Lua("CS.Engine.SceneObject.Find('sheet'):Destroy()");
    Step();
  }
}

TEST_F(MaterialEffectsTest, ImageEffectsDriveTheirOwnCopyOrTheSharedMaterial) {
  // All four images start with the same material. `plain` carries no effect, so it shows whether a
  // change reached the shared material.
  Lua(R"(
    local E = CS.Engine
    shared = E.Material("Effects/Dissolve")
    local function image(name)
      local made = E.SceneObject(name):AddComponent(typeof(E.Image))
      made.material = shared
      return made
    end
    dissolving, plain, shaded, distorted = image("dissolving"), image("plain"), image("shaded"), image("distorted")
    local dissolve = dissolving.sceneObject:AddComponent(typeof(CS.Pavex.EffectRongJie))
    dissolve.color = {1, 0, 0, 0.5}
    shader = shaded.sceneObject:AddComponent(typeof(CS.Pavex.ShaderAnimation))
    shader.key, shader.floatValue, shader.intValue, shader.color = "_Edge", 0.75, 3, {0, 1, 0, 1}
    distortion = distorted.sceneObject:AddComponent(typeof(CS.Pavex.TVDistortion))
    distortion.value = 0.8
  )");
  Step();
  // The dissolve and the shader animation each give their image a copy, so the shared material
  // never gains their properties. The distortion writes to the shared material, and the plain
  // image therefore shows 0.8 as well.
  Lua(R"(
    local dissolve = dissolving.sceneObject:GetComponent(typeof(CS.Pavex.EffectRongJie))
    expect({dissolving.material == shared, dissolve.mat == dissolving.material, dissolve.image == dissolving,
            dissolving.material:GetColor("_Color"), shared:HasProperty("_Color"), plain.material == shared},
           {false, true, true, CS.Engine.Color(1, 0, 0, 0.5), false, true})
    expect({shader.mat == shaded.material, shaded.material:HasProperty("_Edge")}, {true, false})
    expect({shared:GetFloat("_DistortionAmplitude"), plain.material:GetFloat("_DistortionAmplitude")}, {0.8, 0.8})
  )");
  // Colour before float before int, each replacing the value of another kind; ints are kept as floats.
  const struct {
    const char* flags;
    const char* expected;
  } kFlags[] = {
      {"false, false, true", "{0, 3, 3}"},
      {"false, true, true", "{0, 0.75, 1}"},
      {"true, true, true", "{1, 0, 0}"},
  };
  for (const auto& [flags, expected] : kFlags) {
    Lua(base::Format("shader.setColor, shader.setFloat, shader.setInt = {0}", flags));
    Step();
    // Doubled braces come out of the formatting as single ones; {0} alone is replaced.
    Lua(base::Format(R"(
      local m = shaded.material
      expect({{m:GetColor("_Edge").g, m:GetFloat("_Edge"), m:GetInt("_Edge")}}, {0}))",
                     expected));
  }
}

}  // namespace
}  // namespace shell
