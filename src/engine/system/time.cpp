/*
 * Advances game time once a frame and hands out fixed steps, while real and wall time come from
 * the player's clock. BeginFrame adds the frame to the time owed, and the frame loop then calls
 * TakeFixedStep until it answers false. What is left, less than one step, carries over.
 */
#include "engine/system/time.h"

#include <algorithm>

#include "engine/system/player.h"

namespace engine {

void Time::SetTimeScale(float scale) { Slot<Time>()._timeScale = std::clamp(scale, 0.0F, 100.0F); }

double Time::realtimeSinceStartup() { return Player::Current().clock().Seconds(); }

base::WallTime Time::WallNow() { return Player::Current().clock().WallTime(); }

base::DateTime Time::UtcNow() { return base::DateTime::Utc(WallNow()); }

base::DateTime Time::LocalNow() { return base::DateTime::Local(WallNow()); }

void Time::BeginFrame(double seconds) {
  const double scaled = seconds * _timeScale;
  ++_frameCount;
  _time += scaled;
  _unscaledTime += seconds;
  _deltaTime = static_cast<float>(scaled);
  _unscaledDeltaTime = static_cast<float>(seconds);
  // Only the time owed to fixed steps is capped; _time and _deltaTime take the whole frame. A
  // hitch of two seconds at scale 1 thus gives 16 steps, or 17 with what was left before.
  _fixedTimeOwed += std::min(scaled, kMaxFrameTime);
}

bool Time::TakeFixedStep() {
  if (_fixedTimeOwed < kFixedDeltaTime) return false;
  _fixedTimeOwed -= kFixedDeltaTime;
  return true;
}

}  // namespace engine
