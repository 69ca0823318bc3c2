// Where the player reads the time. Any thread may ask.
#pragma once

#include <atomic>

#include "base/date_time.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;

  // Since the clock was made; never goes back.
  virtual double Seconds() const = 0;
  virtual base::WallTime WallTime() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }
  base::WallTime WallTime() const override { return std::chrono::system_clock::now(); }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Stands still until it is told to move.
class ManualClock final : public Clock {
 public:
  double Seconds() const override { return std::chrono::duration<double>(_elapsed.load()).count(); }
  base::WallTime WallTime() const override { return _wallTimeAtStart.load() + _elapsed.load(); }

  void Advance(double seconds) {
    _elapsed = _elapsed.load() + std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  }
  void SetWallTime(base::WallTime time) { _wallTimeAtStart = time - _elapsed.load(); }

 private:
  std::atomic<std::chrono::nanoseconds> _elapsed{};
  std::atomic<base::WallTime> _wallTimeAtStart{std::chrono::system_clock::now()};
};

}  // namespace engine
