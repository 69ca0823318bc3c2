#include <nlohmann/json.hpp>

#include "base/format.h"
#include "engine/content/template_reader.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using AnimationEffectsTest = support::PlayerTest;

TEST_F(AnimationEffectsTest, AnEffectShownAgainStartsItsTrailsAndSkeletonsAfresh) {
  Lua(R"(
    local E = CS.Engine
    effect = E.SceneObject("effect")
    effect:SetActive(false)
    local comet = E.SceneObject("comet", effect.transform)
    trail = comet:AddComponent(typeof(E.TrailRenderer))
    trail.time, trail.minVertexDistance = 2, 1
    sparks = E.SceneObject("sparks", comet.transform):AddComponent(typeof(E.ParticleSystem))
    sparks.playOnAwake = false
    local hidden = E.SceneObject("hidden", effect.transform)
    hidden:SetActive(false)
    flag = hidden:AddComponent(typeof(E.SkeletalGraphic))
    flag.AnimationState.animations = {idle = 1}
    flag.startingAnimation, flag.startingLoop = "idle", true
    reset = effect:AddComponent(typeof(CS.Pavex.ResetEffect))
    effect:SetActive(true)
    hidden:SetActive(true)
    expect({#reset.trailRenderers, #reset.particleSystems, #reset.skeletonGraphics}, {1, 1, 1})
  )");
  Step(2);
  for (int x = 10; x <= 50; x += 10) {
    Lua(base::Format("trail.transform.position = {{{0}, 0, 0}}", x));
    Step();
  }
  Lua(R"(
    expect({trail.positionCount, flag.AnimationState:GetCurrent(0).time > 0, flag.Skeleton.inSetupPose}, {6, true, false})
    oldState = flag.AnimationState
    effect:SetActive(false)
    expect(trail.positionCount, 0)
    trail.transform.position = {500, 0, 0}
    effect:SetActive(true)
    local now = flag.AnimationState
    expect({now == oldState, now:GetCurrent(0).animation, now:GetCurrent(0).time, flag.Skeleton.inSetupPose,
            flag.IsValid, trail.time, sparks.isPlaying},
           {false, "idle", 0, true, true, -1, false})
  )");
  Step();
  Lua("expect({trail.time, trail.positionCount}, {2, 0})");
  Step();
  Lua(R"(
    expect({trail.positionCount, trail:GetPosition(0).x}, {1, 500})
    trail:Reset(reset, 3)
    expect(trail.time, -1)
  )");
  Step();
  Lua("expect(trail.time, 3)");
}

TEST_F(AnimationEffectsTest, SkeletalGraphicsFollowTheirPanelsAlphaOnlyWhenItChanges) {
  Lua(R"(
    local E = CS.Engine
    panel = E.SceneObject("panel")
    group = panel:AddComponent(typeof(E.CanvasGroup))
    panel:AddComponent(typeof(CS.SpineCanvasGroupContainer))
    local hero = E.SceneObject("hero", E.SceneObject("row", panel.transform).transform)
    graphic = hero:AddComponent(typeof(E.SkeletalGraphic))
    graphic.color = {0.2, 0.4, 0.6, 1}
    sync = hero:AddComponent(typeof(CS.SpineSyncAlphaWithCanvasGroup))
  )");
  for (const float alpha : {1.0F, 0.75F, 0.5F, 0.25F, 0.0F}) {
    Lua(base::Format("group.alpha = {0}", alpha));
    Step();
    Lua(base::Format(
        "expect({{graphic.color, sync._lastCanvasGroupAlpha}}, {{CS.Engine.Color(0.2, 0.4, 0.6, {0}), {0}}})", alpha));
  }
  Lua("graphic.color = {0.2, 0.4, 0.6, 0.3}");
  Step();
  Lua("expect(graphic.color.a, 0.3)");

  Lua(R"(
    local lone = CS.Engine.SceneObject("lone")
    lone:AddComponent(typeof(CS.Engine.SkeletalGraphic))
    lone:AddComponent(typeof(CS.SpineSyncAlphaWithCanvasGroup))
  )");
  Step(2);
  EXPECT_THAT(
      Logged(engine::LogType::Warning),
      testing::ElementsAre("[SyncSkeletonAlpha] 在 'lone' 或其父物体中没有找到CanvasGroup组件，脚本将不会生效。"));
}

TEST_F(AnimationEffectsTest, AWindowHearsOfItsCloseOnceTheClipHasPlayedOut) {
  Lua(R"(
    local E = CS.Engine
    local function clip(name, from, to)
      local made = E.AnimationClip()
      made.name, made.length = name, 0.3
      made.curves = {{type = "Engine.CanvasGroup", property = "alpha", curve = {keys = {{0, from}, {0.3, to}}}}}
      return made
    end
    window = E.SceneObject("window")
    window:SetActive(false)
    group = window:AddComponent(typeof(E.CanvasGroup))
    player = window:AddComponent(typeof(E.Animation))
    player.playAutomatically = false
    anim = window:AddComponent(typeof(CS.Pavex.OpenCloseAnimation))
    anim.openAnimation, anim.closeAnimation = clip("open", 0, 1), clip("close", 1, 0)
    window:SetActive(true)
    closed = 0
    anim.OnCloseCompleted = function() closed = closed + 1 end
    expect({anim.animationComponent == player, player:GetClipCount(), anim.openAudioName, anim.closeAudioName},
           {true, 2, "openwindow", "closewindow"})
    anim:PlayOpenAnimation()
    expect({player:IsPlaying("open"), group.alpha}, {true, 0})
  )");
  Step(3, 0.1);
  Lua(R"(
    expect({player.isPlaying, group.alpha}, {false, 1})
    anim:PlayCloseAnimation()
    expect({anim.playingClose, player:IsPlaying("close")}, {true, true})
  )");
  // The clip ends in the third frame; the window hears of it in the fourth, and only then.
  for (const char* expected : {"{0, true}", "{0, true}", "{0, true}", "{1, false}", "{1, false}"}) {
    Step(1, 0.1);
    Lua(std::string("expect({closed, anim.playingClose}, ") + expected + ")");
  }
  Lua(R"(
    anim.closeAnimation = nil
    anim:PlayCloseAnimation()
    expect({closed, anim.playingClose}, {2, false})
    local bare = CS.Engine.SceneObject("bare"):AddComponent(typeof(CS.Pavex.OpenCloseAnimation))
    bare:PlayOpenAnimation()
    bare.OnCloseCompleted = function() closed = closed + 10 end
    bare:PlayCloseAnimation()
    expect(closed, 12)
    bare.sceneObject:AddComponent(typeof(CS.Engine.Animation))
    bare.closeAnimation = anim.openAnimation
    bare:Awake()
    bare:PlayCloseAnimation()
    expect({bare.playingClose, bare.animationComponent:IsPlaying("open")}, {true, true})
    bare.animationComponent:Stop()
    bare:Update()
    expect({closed, bare.playingClose}, {22, false})
  )");
}

TEST_F(AnimationEffectsTest, ATemplateHandsItsParameterListsToLua) {
  const auto json = nlohmann::ordered_json::parse(R"({"name": "params", "components": [{"type": "Pavex.ParamsInterface",
      "fields": {"animationCurves": [{"keys": [[0, 0, 2, 2], [1, 2, 2, 2]]}], "points_v3": [[1, 2, 3], [4, 5, 6]],
                 "points_v2": [[7, 8]], "numbers": [0.5, 9]}}]})");
  const auto noAssets = [](const std::string& name, const reflect::Type&) -> reflect::Value {
    throw base::Error("no " + name);
  };
  const std::shared_ptr<engine::SceneObject> params = engine::ReadTemplate(json, "params.prefab", "params", noAssets);
  params->Place(nullptr);
  Lua(R"(
    local E = CS.Engine
    local p = E.SceneObject.Find("params"):GetComponent(typeof(CS.Pavex.ParamsInterface))
    local curves, v3, v2, numbers = p:GetAnimationCurves(), p:GetVector3s(), p:GetVector2s(), p:GetNumbers()
    expect({#curves, curves[1]:Evaluate(0.5), v3, v2, numbers, #p.points_v3},
           {1, 1, {E.Vector3(1, 2, 3), E.Vector3(4, 5, 6)}, {E.Vector2(7, 8)}, {0.5, 9}, 2})
    p.numbers[3] = 4
    expect(#p:GetNumbers(), 3)
    local empty = E.SceneObject("empty"):AddComponent(typeof(CS.Pavex.ParamsInterface))
    expect({#empty:GetAnimationCurves(), #empty:GetVector3s(), #empty:GetVector2s(), #empty:GetNumbers()}, {0, 0, 0, 0})
  )");
}

}  // namespace
}  // namespace shell
