// Game time, which moves once a frame and can be scaled, and real time, which is read from the player's clock.
// All in seconds.
#pragma once

#include "base/date_time.h"
#include "engine/system/slots.h"

namespace engine {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02F;

  // The longest that one frame counts for; after a longer hitch the game goes on from where it was.
  static constexpr double kMaxFrameTime = 1.0 / 3;

  static int frameCount() { return Slot<Time>()._frameCount; }
  static double time() { return Slot<Time>()._time; }
  static double unscaledTime() { return Slot<Time>()._unscaledTime; }
  static float deltaTime() { return Slot<Time>()._deltaTime; }
  static float unscaledDeltaTime() { return Slot<Time>()._unscaledDeltaTime; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }

  // From 0 to 100; it counts from the next frame.
  static float timeScale() { return Slot<Time>()._timeScale; }
  static void SetTimeScale(float scale);

  // Any thread may read these four.
  static double realtimeSinceStartup();
  static base::WallTime WallNow();
  static base::DateTime UtcNow();
  static base::DateTime LocalNow();

 private:
  friend class Player;

  void BeginFrame(double seconds);
  bool TakeFixedStep();

  int _frameCount = 0;
  double _time = 0;
  double _unscaledTime = 0;
  float _deltaTime = 0;
  float _unscaledDeltaTime = 0;
  float _timeScale = 1;
  double _fixedTimeOwed = 0;
};

}  // namespace engine
