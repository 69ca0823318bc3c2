// Objects that travel along a Bezier path each frame: one at a set speed in units a second, one over a set time. Each
// places its object at its share of the path, `NormalizedT`, and raises `onPathCompleted` on reaching the end: once
// for a single run, and on every lap of a looping one.
#pragma once

#include <memory>

#include "engine/animation/bezier_spline.h"
#include "engine/animation/signal.h"

namespace engine {

enum class TravelMode { Once, Loop };

class BezierWalker : public Component {
 public:
  Handle<BezierSpline> spline;
  TravelMode travelMode = TravelMode::Once;
  float NormalizedT = 0;
  std::shared_ptr<Signal> onPathCompleted = std::make_shared<Signal>();

 protected:
  // How far `NormalizedT` moves this frame; the walker places its object from it.
  virtual void Move(float seconds) = 0;

 private:
  void Update() override;

  bool _completed = false;
};

class BezierWalkerWithSpeed final : public BezierWalker {
 public:
  float speed = 5;  // Units a second.

 private:
  void Move(float seconds) override;
};

class BezierWalkerWithTime final : public BezierWalker {
 public:
  float travelTime = 5;  // Seconds for the whole path.

 private:
  void Move(float seconds) override;
};

}  // namespace engine
