// A path through points, each the position of a child object of the path, joined by cubic Bezier segments. A point's
// two handles shape the curve arriving at it and leaving it; they are kept as offsets from the point, so that moving
// the point carries them along. Positions are in world space. Main thread only.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

class BezierPoint final : public Component {
 public:
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Vector3 precedingControlPointPosition() const { return position() + precedingControlPointLocalPosition; }
  void SetPrecedingControlPointPosition(Vector3 world) { precedingControlPointLocalPosition = world - position(); }
  Vector3 followingControlPointPosition() const { return position() + followingControlPointLocalPosition; }
  void SetFollowingControlPointPosition(Vector3 world) { followingControlPointLocalPosition = world - position(); }

  Vector3 precedingControlPointLocalPosition{-1, 0, 0};
  Vector3 followingControlPointLocalPosition{1, 0, 0};
};

class BezierSpline final : public Component {
 public:
  // Takes the points again from the child objects that carry one, in child order.
  void Refresh();

  int Count() const { return static_cast<int>(points.size()); }
  // Throws `base::Error` for an index out of range or a point that is gone.
  BezierPoint& Point(int index) const;

  // The place at `normalizedT`, 0 at the first point and 1 at the last (or back at the first, for a loop); each
  // segment takes an equal share. Without points, the origin.
  Vector3 GetPoint(float normalizedT) const;
  // Summed over short chords of each segment.
  float length() const;
  // Moves `normalizedT` on by `distance` along the path and answers the place there; past an end it stops there.
  Vector3 MoveAlongSpline(float& normalizedT, float distance) const;

  // Makes every segment a straight line: each handle lies a third of the way towards the neighbouring point.
  void ConstructLinearPath();

  std::vector<Handle<BezierPoint>> points;
  bool loop = false;

 private:
  void OnCreate() override { Refresh(); }

  int SegmentCount() const;
  Vector3 OnSegment(int segment, float t) const;
};

}  // namespace engine
