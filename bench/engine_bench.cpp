/*
 * Measures the price of a Lua call into a bound C++ method and of a frame over many components.
 * For the call, the same Lua loop runs once in the sandbox through the reflection binding and once
 * in a plain Lua state through a C function, so the ratio shows what the binding adds. For the
 * frame, fresh sandboxes differ only in how many objects update and how many sit idle.
 */
#include <lua.hpp>

#include "engine/scene/scene_object.h"
#include "measure.h"
#include "reflect/describe.h"
#include "support/sandbox.h"

namespace bench {
namespace {

struct Tally final : engine::Component {
  int Add(int amount) { return total += amount; }
  void Update() override { ++total; }
  // Both ways of calling add to one tally: 15 rounds of a million for each, and a million more for
  // the allocation count, make 31 million, well within an int.
  int total = 0;
};

// Does not override Update, so it shows what a component with nothing to do costs a frame.
struct Idle final : engine::Component {};

void DescribeTally(reflect::Registry& types) { types.Component<Tally>("Bench.Tally").Method("Add", &Tally::Add); }

constexpr int kCalls = 1000000;
// The chunk returns the loop as a function, so compiling it stays outside the timing and a million
// calls share one entry from C++.
constexpr const char* kCallLoop = "return function(tally, calls) for _ = 1, calls do tally:Add(1) end end";

int HandWrittenAdd(lua_State* state) {
  // The userdata holds a pointer to the tally, not the tally itself, hence the double pointer. A
  // value of another type raises a Lua error here.
  Tally* tally = *static_cast<Tally**>(luaL_checkudata(state, 1, "Tally"));
  lua_pushinteger(state, tally->Add(static_cast<int>(luaL_checkinteger(state, 2))));
  return 1;
}

void BoundMethodCall(benchmark::State& state) {
  support::Sandbox sandbox;
  sandbox.player();
  reflect::Types().Include(DescribeTally);
  Tally& tally = engine::SceneObject::Create("tally").AddComponent<Tally>();
  const auto loop = reflect::FromValue<base::Callback<void(Tally&, int)>>(sandbox.Lua(kCallLoop));
  const auto bound = [&] { loop(tally, kCalls); };

  const std::unique_ptr<lua_State, void (*)(lua_State*)> plain(luaL_newstate(), lua_close);
  lua_State* lua = plain.get();
  luaL_loadstring(lua, kCallLoop);
  lua_call(lua, 0, 1);
  *static_cast<Tally**>(lua_newuserdata(lua, sizeof(Tally*))) = &tally;
  // The name must match the one HandWrittenAdd checks for.
  luaL_newmetatable(lua, "Tally");
  lua_newtable(lua);
  lua_pushcfunction(lua, HandWrittenAdd);
  lua_setfield(lua, -2, "Add");
  lua_setfield(lua, -2, "__index");
  // This pops the metatable and leaves the loop at index 1 and the userdata at index 2, where
  // handWritten copies them from on each run.
  lua_setmetatable(lua, -2);
  const auto handWritten = [&] {
    lua_pushvalue(lua, 1);
    lua_pushvalue(lua, 2);
    lua_pushinteger(lua, kCalls);
    lua_call(lua, 2, 0);
  };

  for (auto _ : state) {
    const Times times = Compare(bound, handWritten);
    Report(state)
        .AtMost("bound / hand-written", times.ratio(), 1.5)
        .AtMost("allocations", AllocationsOf(bound), 0)
        .Note("ns per call", times.subject / kCalls * 1e9);
  }
}
BENCHMARK(BoundMethodCall)->Iterations(1);

double FrameSeconds(int updating, int idle) {
  constexpr int kFrames = 200;
  support::Sandbox sandbox;
  sandbox.player();
  for (int count = 0; count < updating; ++count) engine::SceneObject::Create("busy").AddComponent<Tally>();
  for (int count = 0; count < idle; ++count) engine::SceneObject::Create("idle").AddComponent<Idle>();
  // Lets the new objects go through their first frames before the timing starts.
  sandbox.Step(3);
  double best = 1;
  for (int round = 0; round < 15; ++round) best = std::min(best, SecondsOf([&] { sandbox.Step(kFrames); }));
  return best / kFrames;
}

void FrameCost(benchmark::State& state) {
  for (auto _ : state) {
    // The base of both ratios: ten times the updating objects may take 15 times as long, and
    // 10,000 idle ones may add a tenth.
    const double thousand = FrameSeconds(1000, 0);
    Report(state)
        .AtMost("10,000 / 1,000 updating", FrameSeconds(10000, 0) / thousand, 15)
        .AtMost("with 10,000 idle / without", FrameSeconds(1000, 10000) / thousand, 1.1)
        .Note("us per frame of 1,000", thousand * 1e6);
  }
}
BENCHMARK(FrameCost)->Iterations(1);

}  // namespace
}  // namespace bench
