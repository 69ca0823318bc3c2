/*
 * Measures the time and the allocations of a frame with five reels spinning. MakeReel gives each
 * reel its own order of symbols and a callback that adds to one shared counter. spinOnce starts
 * all the reels, tells them to stop after 240 frames and steps until the counter has risen by
 * five. One spin runs before the measuring, so that first-time work is left out.
 */
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "measure.h"
#include "shell/ui/common_reel.h"
#include "support/sandbox.h"

namespace bench {
namespace {

constexpr int kReels = 5;

// A reel 600 units high on a strip of twenty, its symbols 180 high; `stops` counts its landings.
shell::CommonReel& MakeReel(int number, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int& stops) {
  engine::SceneObject& object = engine::SceneObject::Create("reel" + std::to_string(number));
  object.transform().sizeDelta = {120, 600};
  engine::SceneObject& symbol = engine::SceneObject::Create("symbol", &object.transform());
  symbol.transform().sizeDelta = {120, 180};
  symbol.AddComponent<engine::Image>();
  shell::CommonReel& reel = object.AddComponent<shell::CommonReel>();
  // The sprites are in place before Init is given the strip, whose numbers run from 0 to 19, as
  // the sprites' do.
  reel.config.Sprites = sprites;
  std::vector<int> strip;
  strip.reserve(20);
  // Reel 0 runs 0, 1, 2 and so on, reel 1 runs 0, 2, 4 and starts over after 18, and reel 4
  // repeats 0, 5, 10, 15.
  for (int position = 0; position < 20; ++position) strip.push_back((position * (number + 1)) % 20);
  // The callback holds a reference, so the caller's counter has to outlive the spinning.
  reel.Init(600, strip, 0, [&stops] { ++stops; });
  return reel;
}

void SpinningReelFrame(benchmark::State& state) {
  support::Sandbox sandbox;
  sandbox.player();
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  sprites.reserve(20);
  for (int id = 0; id < 20; ++id) sprites.push_back(engine::Sprite::Covering(std::make_shared<engine::Texture>(2, 2)));
  int stops = 0;
  std::vector<shell::CommonReel*> reels;
  reels.reserve(kReels);
  for (int number = 0; number < kReels; ++number) reels.push_back(&MakeReel(number, sprites, stops));
  sandbox.Step(3);

  // From the start through the cruise to the landing: every phase, and a wrap on most frames. Answers the frames.
  const auto spinOnce = [&] {
    // The counter is not reset between spins, so the end is reckoned from its value at the start.
    const int before = stops;
    int frames = 0;
    for (shell::CommonReel* reel : reels) reel->StartSpin();
    for (; stops < before + kReels; ++frames) {
      if (frames == 240) {
        for (int number = 0; number < kReels; ++number) reels[number]->StopSpin(number * 5 + frames % 3);
      }
      sandbox.Step();
    }
    return frames;
  };
  spinOnce();
  for (auto _ : state) {
    int frames = 0;
    const int64_t allocations = AllocationsOf([&] { frames = spinOnce(); });
    // A separate spin is timed, with the same stops at the same frame, and its seconds are divided
    // by the frame count of the spin above.
    const double seconds = SecondsOf([&] { spinOnce(); });
    Report(state)
        .AtMost("allocations per frame", static_cast<double>(allocations) / frames, 0)
        .Note("frames of one spin", frames)
        .Note("us per frame", seconds / frames * 1e6);
  }
}
BENCHMARK(SpinningReelFrame)->Iterations(1);

}  // namespace
}  // namespace bench
