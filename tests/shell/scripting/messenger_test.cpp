#include "engine/scene/world.h"
#include "engine/system/slots.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MessengerTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Lua(R"(
      H, M, LM = CS.LuaHelper, CS.Messenger, CS.LuaMessenger
      heard = {}
      function note(...) heard[#heard + 1] = table.concat({...}, " ") end
      LM.MessageNameTypeMap = {
        ping = H.MakeGenericCallbackType({}),
        score = H.MakeGenericCallbackType({H.Integer}),
        pair = H.MakeGenericCallbackType({H.String, H.Number}),
      })");
  }
};

TEST_F(MessengerTest, ListenersOfOneTypePerEventHearBroadcastsOfThatType) {
  Lua(R"(
    local first = LM.CreateDelegate("score", function(points) note("first", points, math.type(points)) end)
    local second = LM.CreateDelegate("score", function(points) note("second", points) end)
    LM.AddListener("score", first)
    LM.AddListener("score", second)
    M.Broadcast("score", 3)
    LM.Broadcast("score", 7.6)
    expect(heard, {"first 3 integer", "second 3", "first 8 integer", "second 8"})

    fails(function() LM.AddListener("score", LM.CreateDelegate("pair", function() end)) end,
          "Attempting to add listener with inconsistent signature for event type score. Current listeners have type Callback<integer> and listener being added has type Callback<string, number>")
    fails(function() M.AddListener("score", function() end) end, "inconsistent signature")
    fails(function() M.Broadcast("score", 1, 2) end,
          'Broadcasting message "score" but listeners have a different signature than the broadcaster.')
    fails(function() M.Broadcast("score", "three") end, "different signature")

    LM.RemoveListener("score", first)
    M.RemoveListener("score", second)
    expect(M.eventTable.score, nil)
    M.Broadcast("score", 1)
    M.Broadcast("nobody listens", 1, 2, 3)
    expect(#heard, 4)

    M.AddListener("ping", function() note("ping") end)
    M.Broadcast("ping")
    expect(heard[5], "ping"))");
}

TEST_F(MessengerTest, ALevelLoadKeepsOnlyThePermanentEvents) {
  Lua(R"(
    M.AddListener("kept", function() note("kept") end)
    M.AddListener("dropped", function() note("dropped") end)
    M.MarkAsPermanent("kept")
    M.MarkAsPermanent("kept")
    expect({#M.permanentMessages, M.permanentMessages[1]}, {1, "kept"}))");
  engine::Slot<engine::World>().LoadScene("Lobby", engine::LoadSceneMode::Single, [] {});
  Step();
  Lua(R"(
    M.Broadcast("kept")
    M.Broadcast("dropped")
    expect(heard, {"kept"})
    expect(M.messengerHelper.name, "MessengerHelper")
    M.AddListener("gone", function() end)
    M.RemovedUIMgrOnBroad("gone")
    expect(M.eventTable.gone, nil)
    M.PrintEventTable())");
  EXPECT_THAT(Logged(), testing::IsSupersetOf({"\t\t\t=== MESSENGER PrintEventTable ===", "\t\t\tkept\t\tCallback"}));
}

TEST_F(MessengerTest, ScriptValuesAreCastToTheTypesOfTheEventAndFailuresAreLoggedWithThem) {
  Lua(R"(
    expect(LM.CreateDelegate("unknown", function() end), nil)
    LM.AddListener("pair", LM.CreateDelegate("pair", function(name, amount) note(name, amount) end))
    LM.Broadcast("pair", 12, "2.5")
    expect(heard, {"12 2.5"})
    fails(function() LM.Broadcast("pair", "only one") end, "different signature")
    fails(function() LM.Broadcast("pair", "x", "many") end, "different signature")

    local cases = {
      {H.Integer, 2.5, 2}, {H.Integer, 3.5, 4}, {H.Integer, "42", 42}, {H.Integer, true, 1},
      {H.Number, "0.25", 0.25}, {H.Boolean, 0, false}, {H.Boolean, "True", true}, {H.String, 5, "5"},
      {typeof(CS.Engine.SceneObject), "as it is", "as it is"}, {H.Integer, "twelve", "twelve"},
    }
    for _, case in ipairs(cases) do
      local cast = LM.CastType(case[1], case[2])
      expect({case[1].Name, case[2], cast}, {case[1].Name, case[2], case[3]})
    end)");
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("You should register eventType : unknown first!"),
                                  HasSubstr("arg1 = only one, typeof(arg1) = string"),
                                  HasSubstr("Unknow cast type : number, valueObj type : string"),
                                  HasSubstr("arg1 = x, typeof(arg1) = string, arg2 = many, typeof(arg2) = string"),
                                  HasSubstr("Unknow cast type : integer, valueObj type : string")));
}

}  // namespace
}  // namespace shell
