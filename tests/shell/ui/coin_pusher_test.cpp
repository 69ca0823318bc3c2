/*
 * Checks which contacts a CoinPusher passes on to its Lua callbacks, in space and in the plane,
 * and what the ray cast of HalvanePhysics answers. The contact tests place colliders by script,
 * attach relays that append to the global list heard, step the physics and compare the list.
 * Contacts are found on a fixed step, so each move needs a step before heard is read. The ray cast
 * test needs neither relays nor steps.
 */
#include "support/player_test_base.h"

namespace shell {
namespace {

// Scripts make objects with `Make(name, collider, position, fields)`, and `Relay(name)` puts a coin pusher on one
// that notes what it hears in `heard` as {object's name, what was heard, other object's name}.
class CoinPusherTest : public support::PlayerTest {
 protected:
  // Each frame then holds exactly one fixed step.
  static constexpr double kStep = 0.02;

  void SetUp() override {
    PlayerTest::SetUp();
    // These functions are globals because each later chunk calls them. Relay finds its object by
    // name, so Make has to come first. A details entry has eight fields: the two names around the
    // kind, the hearer's own collider, the contact count, point, normal and separation; the tests
    // below index them by position.
    Lua(R"(
      V = CS.Engine.Vector3
      V2 = CS.Engine.Vector2
      heard = {}
      function Make(name, kind, position, fields)
        local object = CS.Engine.SceneObject(name)
        object.transform.position = position
        local collider = object:AddComponent(typeof(CS.Engine[kind]))
        for key, value in pairs(fields or {}) do collider[key] = value end
        return object
      end
      function Move(name, position) CS.Engine.SceneObject.Find(name).transform.position = position end
      function Relay(name)
        local pusher = CS.Engine.SceneObject.Find(name):AddComponent(typeof(CS.Pavex.CoinPusher))
        local function note(what) return function(other) heard[#heard + 1] = {name, what, other.name} end end
        pusher:InitializeTriggerCallBack(note("trigger"))
        pusher:InitializeTrigger2DCallBack(note("trigger2D"))
        pusher:InitializeCollision2DCallBack(note("collision2D"))
        pusher:InitializeCollision2DCallBackWithDetails(function(collision)
          local contact = collision.contacts[1]
          heard[#heard + 1] = {name, "details", collision.sceneObject.name, collision.otherCollider.sceneObject.name,
                               collision.contactCount, {contact.point.x, contact.point.y},
                               {contact.normal.x, contact.normal.y}, contact.separation}
        end)
        return pusher
      end
    )");
  }
};

TEST_F(CoinPusherTest, ATriggerInSpaceIsHeardOnceWhenAContactBeginsOnAFixedStep) {
  // The table's top is at 0.5 and the coin's radius is 0.5, so they touch while the coin's centre
  // is below 1. At 5 the coin only overlaps the wall, and neither of those is a trigger.
  Lua(R"(
    Make("Table", "BoxCollider", V(0, 0, 0), {size = V(10, 1, 10), isTrigger = true})
    Make("Coin", "SphereCollider", V(0, 5, 0))
    Make("Wall", "BoxCollider", V(0, 5, 0), {size = V(1, 1, 1)})
    Relay("Table")
    Relay("Coin")
  )");
  Step(1, kStep);
  Lua("expect(heard, {}) Move('Coin', V(0, 0.8, 0))");  // Touching the solid wall is no contact to hear of.
  Step(1, kStep / 2);
  Lua("expect(heard, {})");  // No fixed step in this frame.
  Step(1, kStep / 2);
  Lua(R"(expect(heard, {{"Table", "trigger", "Coin"}, {"Coin", "trigger", "Table"}}))");
  Step(3, kStep);
  Step(1, 0.1);  // Five fixed steps.
  Lua(R"(
    expect(#heard, 2)
    Move("Coin", V(0, 0.9, 0))
  )");
  // At 0.9 the coin has moved but still overlaps, so this is the same contact and nothing new is
  // heard.
  Step(1, kStep);
  Lua(R"(
    expect(#heard, 2)
    Move("Coin", V(0, 1.1, 0))
  )");
  // At 1.1 the coin is clear of the table. This step has to see them apart, or the next overlap
  // would not count as a new contact.
  Step(1, kStep);
  Lua("Move('Coin', V(3, 0, 3))");
  Step(1, kStep);
  Lua(R"(
    expect(heard[3], {"Table", "trigger", "Coin"})
    expect(#heard, 4)
    CS.Engine.SceneObject.Find("Coin"):GetComponent(typeof(CS.Engine.SphereCollider)).enabled = false
  )");
  // Switching the collider off ends the contact too, so switching it on again in place is heard by
  // both sides once more.
  Step(1, kStep);
  Lua("CS.Engine.SceneObject.Find('Coin'):GetComponent(typeof(CS.Engine.SphereCollider)).enabled = true");
  Step(1, kStep);
  Lua(R"(
    expect(#heard, 6)
    CS.Engine.SceneObject.Find("Table"):GetComponent(typeof(CS.Pavex.CoinPusher)):InitializeTriggerCallBack(nil)
    Move("Coin", V(0, 5, 0))
  )");
  // Again a step apart, so that the return begins a contact. The table's function is now nil, and
  // only the coin's entry is added.
  Step(1, kStep);
  Lua("Move('Coin', V(0, 0, 0))");
  Step(1, kStep);
  Lua(R"(expect({#heard, heard[7]}, {7, {"Coin", "trigger", "Table"}}))");
}

TEST_F(CoinPusherTest, ShapesInSpaceMeetWhereTheyOverlap) {
  struct Case {
    const char* coin;   // A collider kind, its position and fields.
    const char* heard;  // Which triggers heard of it.
  };
  // The table is a cube of side 2 turned by 45 degrees about z, so that its edges reach 1.414 along x; the ball is a
  // sphere of radius 1 about (10, 0, 0).
  const Case cases[] = {
      {R"("SphereCollider", V(1.8, 0, 0))", R"({"Table"})"},
      {R"("SphereCollider", V(1.95, 0, 0))", "{}"},
      {R"("SphereCollider", V(0, 0, 1.4))", R"({"Table"})"},
      {R"("BoxCollider", V(1.85, 0, 0))", R"({"Table"})"},
      {R"("BoxCollider", V(1.95, 0, 0))", "{}"},
      {R"("BoxCollider", V(0, 0, 1.6), {}, V(45, 0, 0))", R"({"Table"})"},
      {R"("BoxCollider", V(0, 0, 1.6))", "{}"},
      {R"("SphereCollider", V(11.4, 0, 0))", R"({"Ball"})"},
      {R"("SphereCollider", V(11.6, 0, 0))", "{}"},
      {R"("BoxCollider", V(8.9, 0.4, 0), {size = V(1, 1, 1)})", R"({"Ball"})"},
      {R"("BoxCollider", V(8.9, 1.4, 0), {size = V(1, 1, 1)})", "{}"},
  };
  // Coins have radius 0.5 or side 1 by default. Against the table's edge a sphere therefore
  // touches up to 1.414 + 0.5 = 1.914, between the cases 1.8 and 1.95. A box at z 1.6 starts at
  // 1.1, beyond the face at 1, but turned by 45 degrees it reaches 0.707 and starts at 0.893. The
  // last box has its nearest corner at (9.4, 0.9), 1.08 from the ball's centre, although their
  // bounding boxes overlap.
  Lua(R"(
    Make("Table", "BoxCollider", V(0, 0, 0), {size = V(2, 2, 2), isTrigger = true}).transform.localEulerAngles =
        V(0, 0, 45)
    Make("Ball", "SphereCollider", V(10, 0, 0), {radius = 1, isTrigger = true})
    Relay("Table")
    Relay("Ball")
    function Coin(kind, position, fields, angles)
      Make("Coin", kind, position, fields).transform.localEulerAngles = angles or V(0, 0, 0)
    end
  )");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coin);
    Lua(std::string("heard = {} Coin(") + c.coin + ")");
    Step(1, kStep);
    Lua(std::string(R"(
      local triggers = {}
      for _, entry in ipairs(heard) do triggers[#triggers + 1] = entry[1] end
      expect(triggers, )") +
        c.heard + ")\n CS.Engine.SceneObject.Find('Coin'):Destroy()");
    // The destroyed coin has to be gone before the next case makes and finds another object of the
    // same name.
    Step(1, kStep);
  }
}

TEST_F(CoinPusherTest, AFlatCollisionGoesToTheObjectFunctionFirstThenToTheRecordOnEachSide) {
  // The coin's lowest point is 0.8 and the pusher's top is 1, which gives the separation of -0.2.
  // Its z of 5 plays no part in the plane, and the ghost, a collider in space, is not heard. Each
  // side gets the normal that points towards itself.
  Lua(R"(
    Make("Pusher", "BoxCollider2D", V(0, 0, 0), {size = V2(4, 2)})
    Make("Coin", "CircleCollider2D", V(0, 1.3, 5), {radius = 0.5})
    Make("Ghost", "SphereCollider", V(0, 0, 0))
    Relay("Pusher")
    Relay("Coin")
  )");
  Step(1, kStep);
  Lua(R"(
    expect(heard, {
      {"Pusher", "collision2D", "Coin"},
      {"Pusher", "details", "Coin", "Pusher", 1, {0, 1}, {0, -1}, -0.2},
      {"Coin", "collision2D", "Pusher"},
      {"Coin", "details", "Pusher", "Coin", 1, {0, 1}, {0, 1}, -0.2},
    })
  )");
  Step(5, kStep);
  // A lasting contact adds nothing in five steps. The spark reaches up to -0.9, past the pusher's
  // lower edge at -1, and as a trigger it is reported as trigger2D only, without a collision.
  Lua(R"(
    expect(#heard, 4)
    heard = {}
    Make("Spark", "CircleCollider2D", V(1.9, -1.2, 0), {isTrigger = true, radius = 0.3})
  )");
  Step(1, kStep);
  Lua(R"(expect(heard, {{"Pusher", "trigger2D", "Spark"}}))");
}

TEST_F(CoinPusherTest, FlatShapesMeetWhereTheirOutlinesOverlap) {
  struct Case {
    const char* coin;  // A collider kind, its position and fields.
    const char* heard;
  };
  // The pusher is a 4 by 2 box turned by 90 degrees, so it stands 2 wide and 4 high about the origin.
  const Case cases[] = {
      {R"("CircleCollider2D", V(1.4, 0, 0), {radius = 0.5})", R"({1, {1, 0}, {-1, 0}, -0.1})"},
      {R"("CircleCollider2D", V(1.6, 0, 0), {radius = 0.5})", "{}"},
      {R"("CircleCollider2D", V(1.4, 2.4, 0), {radius = 0.5})", "{}"},
      {R"("CircleCollider2D", V(1.2, 2.2, 0), {radius = 0.5})", R"({1, {1, 2}, {-0.7071, -0.7071}, -0.2172})"},
      {R"("CircleCollider2D", V(0.5, 0, 0), {radius = 0.25})", R"({1, {1, 0}, {-1, 0}, -0.75})"},
      {R"("BoxCollider2D", V(1.9, 0, 0), {size = V2(2, 1)})", R"({1, {0.9, 0}, {-1, 0}, -0.1})"},
      {R"("BoxCollider2D", V(2.1, 0, 0), {size = V2(2, 1), offset = V2(-0.2, 0)})", R"({1, {0.9, 0}, {-1, 0}, -0.1})"},
      {R"("BoxCollider2D", V(0, 2.4, 0), {size = V2(1, 1)})", R"({1, {0, 1.9}, {0, -1}, -0.1})"},
      {R"("BoxCollider2D", V(2.01, 0, 0), {size = V2(2, 2)})", "{}"},
  };
  // The pusher's right side is x = 1 and its corner is (1, 2). A circle at (1.2, 2.2) is 0.2828
  // from that corner, so it is 0.2172 deep; at (1.4, 2.4) the distance is 0.5657 and it misses. A
  // circle with its centre inside is pushed out through the nearest side: 0.5 to the side plus its
  // radius 0.25 gives -0.75.
  Lua(R"(
    local pusher = Make("Pusher", "BoxCollider2D", V(0, 0, 0), {size = V2(4, 2)})
    pusher.transform.localEulerAngles = V(0, 0, 90)
    Relay("Pusher")
  )");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coin);
    Lua(std::string("heard = {} Make('Coin', ") + c.coin + ")");
    Step(1, kStep);
    // Without a details entry the table stays empty, which is what the cases that miss expect.
    Lua(std::string(R"(
      local details = {}
      for _, entry in ipairs(heard) do
        if entry[2] == "details" then details = {entry[5], entry[6], entry[7], entry[8]} end
      end
      expect(details, )") +
        c.heard + ")\n CS.Engine.SceneObject.Find('Coin'):Destroy()");
    Step(1, kStep);
  }
}

TEST_F(CoinPusherTest, AFailingFunctionIsLoggedAndTheOthersStillHear) {
  // The failing function replaces the one that Relay set for this callback, so three entries
  // remain of the usual four, the pusher's details first.
  Lua(R"(
    Make("Pusher", "BoxCollider2D", V(0, 0, 0), {size = V2(4, 2)})
    Make("Coin", "CircleCollider2D", V(0, 0, 0))
    Relay("Pusher"):InitializeCollision2DCallBack(function() error("jammed") end)
    Relay("Coin")
  )");
  Step(1, kStep);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("jammed")));
  Lua(R"(
    expect({#heard, heard[1][1], heard[1][2]}, {3, "Pusher", "details"})
  )");
}

TEST_F(CoinPusherTest, EverySevenFormsOfTheRayCastAnswerTheHitAsASecondResult) {
  struct Case {
    const char* arguments;
    const char* seen;
  };
  const Case cases[] = {
      {"o, d, 100, -1, CS.Engine.QueryTriggerInteraction.Ignore", R"({"Box", 9})"},
      {"o, d, 100, -1, CS.Engine.QueryTriggerInteraction.UseGlobal", R"({"Trigger", 4.5})"},
      {"o, d, 100, ~(1 << 2)", R"({"Box", 9})"},
      {"o, d, 4.4", "false"},
      {"o, d", R"({"Trigger", 4.5})"},
      {"CS.Engine.Ray(o, d), 100, ~(1 << 2)", R"({"Box", 9})"},
      {"CS.Engine.Ray(o, d), 8.9", R"({"Trigger", 4.5})"},
      {"CS.Engine.Ray(o, d)", R"({"Trigger", 4.5})"},
      {"CS.Engine.Ray(o, V(0, 0, -1))", "false"},
  };
  // The trigger's near face is at 4.5 and the box's at 9. The box is the answer only when the
  // trigger is left out, by the Ignore argument or by the mask ~(1 << 2), which drops layer 2. A
  // reach of 4.4 ends before both.
  Lua(R"(
    o, d = V(0, 0, 0), V(0, 0, 1)
    Make("Box", "BoxCollider", V(0, 0, 10), {size = V(2, 2, 2)})
    Make("Trigger", "BoxCollider", V(0, 0, 5), {isTrigger = true}).layer = 2
    function Seen(hit, record)
      if not hit then return record.collider == nil and false end
      return {record.sceneObject.name, record.distance}
    end
  )");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // The cast is the last argument of Seen, so Lua passes on both of its results, the hit and the
    // record.
    Lua(std::string("expect(Seen(CS.Pavex.HalvanePhysics.Raycast(") + c.arguments + ")), " + c.seen + ")");
  }
  // This comes last because the setting is global and would change the cases above that find the
  // trigger.
  Lua(R"(
    CS.Engine.Physics.queriesHitTriggers = false
    expect(Seen(CS.Pavex.HalvanePhysics.Raycast(o, d, 100, -1)), {"Box", 9})
    fails(function() CS.Pavex.HalvanePhysics.Raycast(o, "ahead") end, "Pavex.HalvanePhysics.Raycast")
  )");
}

}  // namespace
}  // namespace shell
