#include "app/frame_loop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <utility>

#include "engine/system/device.h"
#include "engine/system/time.h"

namespace app {
namespace {

std::atomic<bool> signalled = false;

// Keeps frames on a steady beat. After a hitch the beat starts anew rather than hurrying to catch up.
class Pacer {
 public:
  // Answers the seconds since the frame before.
  double WaitForFrame() {
    const int rate = engine::Slot<engine::Application>().targetFrameRate;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : kDefaultRate);
    _due = std::max(_due + period, Clock::now() - period);
    std::this_thread::sleep_until(_due);
    const Clock::time_point before = std::exchange(_lastFrame, Clock::now());
    return std::min(std::chrono::duration<double>(_lastFrame - before).count(), engine::Time::kMaxFrameTime);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultRate = 60;

  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _due = _lastFrame;
};

}  // namespace

void QuitOnSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

void RunFrames(engine::Player& player, const Options& options) {
  Pacer pacer;
  while (!signalled && !player.quitRequested() && (!options.frames || engine::Time::frameCount() < *options.frames)) {
    player.Frame(options.fixedStep ? *options.fixedStep : pacer.WaitForFrame());
  }
}

}  // namespace app
