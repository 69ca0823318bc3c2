#include "engine/animation/bezier_walker.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/system/time.h"

namespace engine {

void BezierWalker::Update() {
  if (!spline) return;
  if (NormalizedT < 1) _completed = false;
  Move(Time::deltaTime());
  bool reached = false;
  if (travelMode == TravelMode::Loop) {
    reached = NormalizedT >= 1;
    NormalizedT -= std::floor(NormalizedT);
  } else if (NormalizedT >= 1) {
    NormalizedT = 1;
    reached = !_completed;
    _completed = true;
  }
  transform().SetPosition(spline->GetPoint(NormalizedT));
  if (reached) onPathCompleted->event.Raise();
}

void BezierWalkerWithSpeed::Move(float seconds) {
  // Past the end of a path that is not a loop it stops at 1, where a looping walker starts its next lap.
  spline->MoveAlongSpline(NormalizedT, speed * seconds);
}

void BezierWalkerWithTime::Move(float seconds) { NormalizedT += travelTime > 0 ? seconds / travelTime : 1; }

}  // namespace engine
