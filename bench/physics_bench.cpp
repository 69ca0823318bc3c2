#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "measure.h"
#include "support/sandbox.h"

namespace bench {
namespace {

// A frame of one fixed step over a heap of flat coins on a table, most of them touching their neighbours, and as many
// coins in space falling through a trigger: contacts that last, which nobody hears of again.
struct Table {
  explicit Table(int coins) {
    sandbox.player();
    engine::SceneObject& table = engine::SceneObject::Create("Table");
    table.AddComponent<engine::BoxCollider2D>().size = {40, 1};
    auto& trigger = table.AddComponent<engine::BoxCollider>();
    trigger.size = {40, 40, 1};
    trigger.isTrigger = true;
    for (int index = 0; index < coins; ++index) {
      engine::SceneObject& coin = engine::SceneObject::Create("Coin");
      const int row = index / 40;
      const int column = index % 40;
      coin.transform().SetPosition({static_cast<float>(column) * 0.9F - 18, static_cast<float>(row), 0});
      coin.AddComponent<engine::CircleCollider2D>();
      coin.AddComponent<engine::SphereCollider>();
    }
    sandbox.Step(3, kFixedStep);
  }

  static constexpr double kFixedStep = 0.02;
  support::Sandbox sandbox;
};

double StepSeconds(Table& table) {
  constexpr int kFrames = 20;
  double best = 1;
  for (int round = 0; round < 15; ++round) {
    best = std::min(best, SecondsOf([&] { table.sandbox.Step(kFrames, Table::kFixedStep); }));
  }
  return best / kFrames;
}

void ContactStep(benchmark::State& state) {
  for (auto _ : state) {
    auto small = std::make_unique<Table>(200);
    const double seconds = StepSeconds(*small);
    const int64_t allocations = AllocationsOf([&] { small->sandbox.Step(1, Table::kFixedStep); });
    small.reset();
    Table large(400);
    Report(state)
        .AtMost("allocations in a frame of lasting contacts", static_cast<double>(allocations), 0)
        .AtMost("400 / 200 coins", StepSeconds(large) / seconds, 4.5)
        .Note("us per frame of 200 coins", seconds * 1e6);
  }
}
BENCHMARK(ContactStep)->Iterations(1);

void RayCast(benchmark::State& state) {
  for (auto _ : state) {
    Table table(400);
    constexpr int kRays = 1000;
    engine::RaycastHit hit;
    int hits = 0;
    const auto cast = [&] {
      for (int ray = 0; ray < kRays; ++ray) {
        const float x = static_cast<float>(ray % 40) * 0.9F - 18;
        hits += engine::Physics::Raycast(engine::Ray({x, 5, -10}, {0, 0, 1}), hit) ? 1 : 0;
      }
    };
    const double seconds = SecondsOf(cast);
    Report(state)
        .AtMost("allocations", static_cast<double>(AllocationsOf(cast)), 0)
        .AtMost("misses", kRays * 2 - hits, 0)  // Every ray meets the table, in each of the two runs.
        .Note("us per ray among 401 colliders", seconds / kRays * 1e6);
  }
}
BENCHMARK(RayCast)->Iterations(1);

}  // namespace
}  // namespace bench
