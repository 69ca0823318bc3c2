#include "shell/ui/reset_bezier_start_end_point.h"

#include "engine/scene/scene_object.h"

namespace shell {

void ResetBezierStartEndPoint::OnCreate() {
  spline = sceneObject().GetComponentInChildren<engine::BezierSpline>(true);
  walkerWithSpeed = sceneObject().GetComponentInChildren<engine::BezierWalkerWithSpeed>(true);
  walkerWithTime = sceneObject().GetComponentInChildren<engine::BezierWalkerWithTime>(true);
  inited = false;
}

void ResetBezierStartEndPoint::ResetStartEndPoint(engine::Vector3 start, engine::Vector3 end) {
  StartPoint = start;
  EndPoint = end;
  inited = true;
  if (!spline || spline->Count() < 2) return;
  engine::BezierPoint& first = spline->Point(0);
  first.SetPosition(start);
  for (engine::Transform* child : first.transform().children()) child->SetLocalPosition({0, 0, 0});
  spline->Point(spline->Count() - 1).SetPosition(end);
  if (linear) spline->ConstructLinearPath();
  spline->Refresh();
}

std::shared_ptr<engine::Signal> ResetBezierStartEndPoint::GetOnCompleteEvent() const {
  if (walkerWithSpeed) return walkerWithSpeed->onPathCompleted;
  if (walkerWithTime) return walkerWithTime->onPathCompleted;
  return nullptr;
}

}  // namespace shell
