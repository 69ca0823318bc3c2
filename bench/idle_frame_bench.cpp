#include "app/first_scene.h"
#include "base/files.h"
#include "engine/system/settings.h"
#include "measure.h"
#include "shell/net/network_manager.h"
#include "shell/scripting/lua_manager.h"
#include "support/sandbox.h"
#include "support/served_sample.h"

namespace bench {
namespace {

using shell::LuaManager;

constexpr double kSixtiethMicroseconds = 1e6 / 60;

// The sample game after a full launch against its server, headless: every manager started, the game's screen up, its
// store and ads open, and a Lua frame tick that does nothing. What the shell costs a frame when nothing happens.
void IdleFrame(benchmark::State& state) {
  support::ServedSample sample;
  sample.Put("Lua2/Common/Main.lua",
             *base::ReadFile(support::SourceFolder() / "sample/Lua2/Common/Main.lua") + "\nfunction Update() end\n");
  sample.Pack();
  sample.Serve();

  support::Sandbox sandbox;
  sandbox.folders = {.packaged = sample.folder / "app", .data = sample.Data()};
  sandbox.settings = engine::Settings::Load(sample.folder / "app/settings.json");
  sandbox.player();
  app::LoadFirstScene();
  const auto said = [&](std::string_view part) {
    return sandbox.StepUntil(
        [&] {
          return std::ranges::any_of(sandbox.Logged(), [&](const std::string& line) { return line.starts_with(part); });
        },
        support::Sandbox::kFrameTime);
  };
  if (!said(support::ServedSample::kStarted) || !said("game connection: connected")) {
    state.SkipWithError("the sample did not start and connect");
    return;
  }
  // In an idle frame nothing arrives: the game's connection, whose heartbeat brings an answer to Lua every three
  // seconds, is closed. Then the store, the ads and telemetry are given time to settle.
  LuaManager::Instance().GetLuaEnv()->DoString(R"(require("Game.Connection").Close())");
  if (!shell::NetworkManager::Instance().socketList.empty()) {
    state.SkipWithError("the game's connection did not close");
    return;
  }
  sandbox.Step(600);

  constexpr int kFrames = 600;
  for (auto _ : state) {
    const int64_t allocations = AllocationsOf([&] { sandbox.Step(kFrames); });
    double best = 1;
    for (int round = 0; round < 15; ++round) best = std::min(best, SecondsOf([&] { sandbox.Step(100); }) / 100);
    Report(state)
        .AtMost("allocations per frame", static_cast<double>(allocations) / kFrames, 0)
        .AtMost("% of a 60 Hz frame", best * 1e6 / kSixtiethMicroseconds * 100, 0.2)
        .Note("us per frame", best * 1e6);
  }
}
BENCHMARK(IdleFrame)->Iterations(1);

}  // namespace
}  // namespace bench
