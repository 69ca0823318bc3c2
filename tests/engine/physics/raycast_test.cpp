/*
 * Checks `CS.Engine.Physics.Raycast` from Lua against colliders whose hit points can be worked out
 * by hand. `SetUp` builds a fixed scene, with lanes 10 apart in x so that a ray along z meets the
 * shapes of one lane, and leaves Lua helpers behind as globals for the tests. A table of rays
 * covers geometry, masks, distances and triggers. Two further tests change the scene between rays,
 * or build colliders from a template and copy them.
 */
#include <nlohmann/json.hpp>

#include "engine/content/template_reader.h"
#include "engine/physics/physics.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

// Colliders in lanes along z, one lane per x, which scripts make with `Place`.
class RaycastTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // `V`, `Place`, `P` and `Seen` are globals because each later `Lua` call is a script of its
    // own and could not see locals. `Place` sends `layer`, `angles` and `scale` to the object or
    // its transform, and other keys to the collider. `Seen` also checks the record itself: a miss
    // must leave no collider and a distance of 0.
    Lua(R"(
      V = CS.Engine.Vector3
      function Place(name, kind, position, fields)
        local object = CS.Engine.SceneObject(name)
        object.transform.position = position
        local collider = object:AddComponent(typeof(CS.Engine[kind]))
        for key, value in pairs(fields or {}) do
          if key == "layer" then object.layer = value
          elseif key == "angles" then object.transform.localEulerAngles = value
          elseif key == "scale" then object.transform.localScale = value
          else collider[key] = value end
        end
        return collider
      end
      function P(v) return {v.x, v.y, v.z} end
      -- What a ray hit, as {name, distance, normal} or false.
      function Seen(hit, record)
        if not hit then
          expect({record.collider, record.distance}, {nil, 0})
          return false
        end
        expect(record.sceneObject, record.collider.sceneObject)
        expect(record.transform, record.collider.transform)
        return {record.sceneObject.name, record.distance, P(record.normal)}
      end
      Place("Box", "BoxCollider", V(0, 0, 10), {size = V(2, 2, 2)})
      Place("Ball", "SphereCollider", V(0, 0, 5), {radius = 1, layer = 3})
      Place("Trigger", "BoxCollider", V(10, 0, 5), {isTrigger = true})
      Place("Solid", "SphereCollider", V(10, 0, 10), {radius = 2})
      Place("Turned", "BoxCollider", V(20, 0, 10), {size = V(4, 1, 1), angles = V(0, 90, 0)})
      Place("Stretched", "SphereCollider", V(30, 0, 10), {scale = V(1, 3, 1)})
      Place("Offset", "BoxCollider", V(40, 0, 0), {center = V(0, 0, 10)})
    )");
  }
};

TEST_F(RaycastTest, TheNearestColliderOnTheMaskWithinTheDistanceIsHit) {
  struct Case {
    const char* call;  // The arguments of `CS.Engine.Physics.Raycast`.
    const char* seen;
  };
  // Ball spans z 4 to 6, so 3.99 falls short and 4 just reaches it. The direction's length does
  // not matter: with -7, Box's far face at 11 is still 19 from 30. At x = 0.6 the ray meets Ball
  // sqrt(1 - 0.36) = 0.8 before its centre, at 4.2. A ray starting inside a collider misses it, as
  // from Box's centre. Turned's long side lies along z, from 8 to 12, so 11.5 hits and 12.5
  // misses. Stretched takes its largest scale, 3, giving a sphere of radius 1.5.
  const Case cases[] = {
      {"V(0, 0, 0), V(0, 0, 1)", R"({"Ball", 4, {0, 0, -1}})"},
      {"V(0, 0, 0), V(0, 0, 1), math.huge, ~(1 << 3)", R"({"Box", 9, {0, 0, -1}})"},
      {"V(0, 0, 0), V(0, 0, 1), 100, 1 << 3", R"({"Ball", 4, {0, 0, -1}})"},
      {"V(0, 0, 0), V(0, 0, 1), 100, 1 << 4", "false"},
      {"V(0, 0, 0), V(0, 0, 1), 3.99", "false"},
      {"V(0, 0, 0), V(0, 0, 1), 4", R"({"Ball", 4, {0, 0, -1}})"},
      {"V(0, 0, 0), V(0, 0, -1)", "false"},
      {"V(0, 0, 30), V(0, 0, -7)", R"({"Box", 19, {0, 0, 1}})"},
      {"V(0, 0, 10), V(0, 0, 1)", "false"},
      {"V(0, 0, 0), V(0, 0, 0)", "false"},
      {"V(0, 5, 5), V(0, -1, 0)", R"({"Ball", 4, {0, 1, 0}})"},
      {"V(0.6, 0, 0), V(0, 0, 1)", R"({"Ball", 4.2, {0.6, 0, -0.8}})"},
      {"V(10, 0, 0), V(0, 0, 1)", R"({"Trigger", 4.5, {0, 0, -1}})"},
      {"V(10, 0, 0), V(0, 0, 1), 50, CS.Engine.Physics.AllLayers, CS.Engine.QueryTriggerInteraction.Ignore",
       R"({"Solid", 8, {0, 0, -1}})"},
      {"V(10, 0, 0), V(0, 0, 1), 50, -1, CS.Engine.QueryTriggerInteraction.Collide", R"({"Trigger", 4.5, {0, 0, -1}})"},
      {"V(20, 0, 0), V(0, 0, 1)", R"({"Turned", 8, {0, 0, -1}})"},
      {"V(15, 0, 11.5), V(1, 0, 0)", R"({"Turned", 4.5, {-1, 0, 0}})"},
      {"V(15, 0, 12.5), V(1, 0, 0)", "false"},
      {"V(31, 0, 10), V(0, 1, 0)", "false"},
      {"V(30, 1, 20), V(0, 0, -1)", R"({"Stretched", 10 - math.sqrt(1.25), {0, 1 / 1.5, math.sqrt(1.25) / 1.5}})"},
      {"V(40, 0, 0), V(0, 0, 1)", R"({"Offset", 9.5, {0, 0, -1}})"},
      {"CS.Engine.Ray(V(0, 0, 0), V(0, 0, 2)), 9.5, ~(1 << 3)", R"({"Box", 9, {0, 0, -1}})"},
      {"CS.Engine.Ray(V(40, 0, 0), V(0, 0, 1))", R"({"Offset", 9.5, {0, 0, -1}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // `Raycast` returns the hit and its record, and both reach `Seen` because the call is its last
    // argument. The cases are pasted in as Lua source, so they can leave out trailing arguments or
    // hold sums such as `math.sqrt(1.25)`.
    Lua(std::string("expect(Seen(CS.Engine.Physics.Raycast(") + c.call + ")), " + c.seen + ")");
  }
}

TEST_F(RaycastTest, TheDefaultForTriggersIsASettingAndCollidersCountOnlyWhileTheyRun) {
  // With triggers off by default the ray passes Trigger and meets Solid at 10 - 2 = 8, yet an
  // explicit `Collide` overrides the setting. The default is put back before the second half.
  // There, a disabled collider and an inactive object both let rays through, and the moved Ball is
  // hit at 50 - 1 = 49 within the same script, with no frame in between.
  Lua(R"(
    local physics = CS.Engine.Physics
    local origin, ahead = V(10, 0, 0), V(0, 0, 1)
    physics.queriesHitTriggers = false
    local hit, record = physics.Raycast(origin, ahead)
    expect({hit, record.sceneObject.name, P(record.point)}, {true, "Solid", {10, 0, 8}})
    expect(Seen(physics.Raycast(origin, ahead, 50, -1, CS.Engine.QueryTriggerInteraction.Collide))[1], "Trigger")
    physics.queriesHitTriggers = true

    local ball = CS.Engine.SceneObject.Find("Ball")
    ball:GetComponent(typeof(CS.Engine.SphereCollider)).enabled = false
    expect(Seen(physics.Raycast(V(0, 0, 0), V(0, 0, 1)))[1], "Box")
    ball:GetComponent(typeof(CS.Engine.SphereCollider)).enabled = true
    CS.Engine.SceneObject.Find("Box"):SetActive(false)
    expect(Seen(physics.Raycast(V(0, 0, 0), V(0, 0, 1), 100, ~(1 << 3))), false)
    ball.transform.position = V(0, 0, 50)
    expect(Seen(physics.Raycast(V(0, 0, 0), V(0, 0, 1))), {"Ball", 49, {0, 0, -1}})
    ball:Destroy()
  )");
  // `Destroy` gets a frame to finish before the last ray. Box is still inactive, so the lane is
  // then empty.
  Step();
  Lua("expect(Seen(CS.Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1))), false)");
}

TEST_F(RaycastTest, CollidersComeFromTemplatesAndTheirCopies) {
  // Edge names no layer, so it shows whether a child takes over its parent's layer 6; the mask of
  // 1 below finds it on layer 0.
  const reflect::Json json = reflect::Json::parse(R"({
    "name": "Pusher", "layer": 6,
    "components": [{"type": "Engine.BoxCollider", "fields": {"size": [4, 4, 2], "center": [0, 0, 1]}},
                   {"type": "Engine.CircleCollider2D", "fields": {"radius": 3, "offset": [1, 2], "isTrigger": true}}],
    "children": [{"name": "Edge", "components": [{"type": "Engine.SphereCollider",
                                                  "fields": {"radius": 2, "isTrigger": true}}]}]})");
  // The template refers to no other asset, so the lookup has nothing to supply.
  ReadTemplate(json, "pusher.prefab", "Pusher", [](const std::string&, const reflect::Type&) {
    return reflect::Value();
  })->Place(nullptr);
  // With Pusher at z = 100, its box reaches from 100 to 102 and Edge's sphere also ends at 102, so
  // both are 120 - 102 = 18 away and only the masks tell them apart. The copy stands at x = 50,
  // clear of the original, and must keep its name, layer and box.
  Lua(R"(
    local pusher = CS.Engine.SceneObject.Find("Pusher")
    pusher.transform.position = V(0, 0, 100)
    local circle = pusher:GetComponent(typeof(CS.Engine.CircleCollider2D))
    expect({circle.radius, circle.offset.x, circle.offset.y, circle.isTrigger}, {3, 1, 2, true})
    local down = V(0, 0, -1)
    expect(Seen(CS.Engine.Physics.Raycast(V(0, 0, 120), down, 100, 1 << 6)), {"Pusher", 18, {0, 0, 1}})
    expect(Seen(CS.Engine.Physics.Raycast(V(0, 0, 120), down, 100, 1)), {"Edge", 18, {0, 0, 1}})

    local copy = CS.Engine.SceneObject.Instantiate(pusher, nil)
    copy.transform.position = V(50, 0, 100)
    expect(Seen(CS.Engine.Physics.Raycast(V(50, 0, 120), down, 100, 1 << 6)), {"Pusher", 18, {0, 0, 1}})
  )");
}

}  // namespace
}  // namespace engine
