// Re-aims the Bezier path below its object: the first point moves to a start and the last to an end, with whatever
// hangs below the first point carried along, and the path may be made straight.
#pragma once

#include <memory>

#include "engine/animation/bezier_walker.h"

namespace shell {

class ResetBezierStartEndPoint final : public engine::Component {
 public:
  // `start` and `end` are world positions. A path of fewer than two points is left as it is.
  void ResetStartEndPoint(engine::Vector3 start, engine::Vector3 end);

  // The path-completed event of the speed walker, else of the time walker; null without either.
  std::shared_ptr<engine::Signal> GetOnCompleteEvent() const;

  engine::Vector3 StartPoint{0, 0, 0};
  engine::Vector3 EndPoint{0, 0, 0};
  bool inited = false;
  bool linear = false;
  engine::Handle<engine::BezierSpline> spline;
  engine::Handle<engine::BezierWalkerWithSpeed> walkerWithSpeed;
  engine::Handle<engine::BezierWalkerWithTime> walkerWithTime;

 private:
  void OnCreate() override;
};

}  // namespace shell
