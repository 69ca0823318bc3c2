#include "support/player_test_base.h"

namespace shell {
namespace {

using LuaHelperTest = support::PlayerTest;

TEST_F(LuaHelperTest, TypedArraysListsAndMapsCheckWhatIsWrittenAndPassAsTables) {
  Lua(R"(
    local H = CS.LuaHelper
    local numbers = H.CreateArrayInstance(H.Integer, 3)
    expect({#numbers, numbers[1], numbers[3]}, {3, 0, 0})
    numbers[2] = 7.0
    expect(math.type(numbers[2]), "integer")
    fails(function() numbers[4] = 1 end, "4")
    fails(function() numbers[1] = "seven" end, "expected integer")
    expect(#H.CreateArrayInstance(typeof(CS.Engine.Vector3), 2), 2)
    expect(H.CreateArrayInstance(typeof(CS.Engine.Vector3), 1)[1].x, 0)
    fails(function() H.CreateArrayInstance(H.Integer, -1) end, "cannot have -1")

    local names = H.CreateListInstance(H.String)
    names[1] = "Welcome"
    names[2] = "Spin"
    names[3] = nil
    expect({#names, names[2]}, {2, "Spin"})
    fails(function() names[5] = "gap" end, "5")
    -- A typed list serves wherever a list is taken.
    local config = CS.Engine.SceneObject("config"):AddComponent(typeof(CS.LaunchConfig))
    config.TipsArr = names
    expect(config:AcquireLoadingTips(), "Welcome")

    local scores = H.CreateDictionaryInstance(H.String, H.Number)
    scores.mara, scores.ivo = 3, 4.5
    scores.ivo = nil
    expect({#scores, scores.mara, scores.nobody, scores[5]}, {1, 3.0, nil, nil})
    fails(function() scores[1] = 2 end, "expected string")
    local count = 0
    for key, value in pairs(scores) do count = count + 1 end
    expect(count, 1)

    expect({H.MakeGenericListType(H.String), H.MakeGenericDictionaryType(H.String, H.Number)},
           {H.MakeGenericListType(H.String), H.MakeGenericDictionaryType(H.String, H.Number)})
    expect(H.MakeGenericListType(H.Integer).Name, "list of integer"))");
}

TEST_F(LuaHelperTest, ActionsTakeUpToFourTypesAndCallbacksUpToThree) {
  Lua(R"(
    local H = CS.LuaHelper
    local names = {}
    for count = 0, 5 do
      local types = {}
      for index = 1, count do types[index] = H.Integer end
      local ok, action = pcall(H.MakeGenericActionType, types)
      local ok2, callback = pcall(H.MakeGenericCallbackType, types)
      names[#names + 1] = (ok and action.Name or "-") .. " " .. (ok2 and callback.Name or "-")
    end
    expect(names, {"Action Callback", "Action<integer> Callback<integer>",
                   "Action<integer, integer> Callback<integer, integer>",
                   "Action<integer, integer, integer> Callback<integer, integer, integer>",
                   "Action<integer, integer, integer, integer> -", "- -"})
    expect(H.MakeGenericActionType(nil), H.MakeGenericActionType({})))");
}

TEST_F(LuaHelperTest, DelegatesCallTheMethodWithExactlyTheGivenTypes) {
  Lua(R"(
    local H = CS.LuaHelper
    local E = CS.Engine
    local store = H.CreateActionDelegate(E.Preferences, "SetInt", {H.String, H.Integer})
    expect(store.type.Name, "Action<string, integer>")
    store("level", 12.0)
    expect(E.Preferences.GetInt("level"), 12)

    local object = E.SceneObject("door")
    local show = H.CreateCallbackDelegate(object, "SetActive", {H.Boolean})
    show(false)
    expect(object.activeSelf, false)

    -- With types, only the overload that takes exactly those is bound.
    local root = object.transform
    E.SceneObject("hinge", root):AddComponent(typeof(E.Image))
    local byName = H.CreateCallbackDelegate(root, "BFSearch", {H.String})
    local byType = H.CreateCallbackDelegate(root, "BFSearch", {H.String, typeof(E.Type)})
    expect({byName("hinge").name, byType("hinge", typeof(E.Image)).name}, {"hinge", "hinge"})
    fails(function() byName("hinge", typeof(E.Image)) end, "")
    fails(function() H.CreateActionDelegate(E.Preferences, "SetInt", {H.Integer}) end, "exactly the given types")
    fails(function() H.CreateActionDelegate(E.Transform, "GetChild", {H.Integer}) end, "needs an object")
    fails(function() H.CreateActionDelegate(object, "Fly") end, 'no method "Fly"'))");
}

TEST_F(LuaHelperTest, ARoutineANothingOrAWaitableIsWaitedForBeforeTheCallback) {
  Lua(R"(
    local E = CS.Engine
    runner = E.SceneObject("runner"):AddComponent(typeof(CS.CoroutineRunner))
    heard = {}
    runner:YieldAndCallback(nil, function() heard[#heard + 1] = "frame" end)
    local bundle = E.AssetBundle.OpenMemoryAsync("not a zip")
    runner:YieldAndCallback(bundle, function() heard[#heard + 1] = "loaded" end)
    local long = runner:YieldAndCallback(nil, function() end)
    runner:YieldAndCallback(long, function() heard[#heard + 1] = "after routine" end)
    expect(heard, {}))");
  Step();
  Lua(R"(expect(heard[1], "frame"))");
  ASSERT_TRUE(StepUntil("#heard == 3"));
  Lua(R"(table.sort(heard) expect(heard, {"after routine", "frame", "loaded"}))");
  TakeErrors();
}

}  // namespace
}  // namespace shell
