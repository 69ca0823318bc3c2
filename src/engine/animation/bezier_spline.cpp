/*
 * Evaluates a path of cubic Bezier segments over its child points and moves along it by distance.
 * GetPoint turns a share of the whole path into a segment and a local t, and OnSegment blends that
 * segment's four control points; length and MoveAlongSpline approximate distance with short chords
 * between such places. The points are handles gathered by Refresh, so a point destroyed since then
 * makes the calls that need it throw until Refresh runs again.
 */
#include "engine/animation/bezier_spline.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "base/error.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kChordsPerSegment = 32;

}  // namespace

Vector3 BezierPoint::position() const { return transform().position(); }

void BezierPoint::SetPosition(Vector3 position) { transform().SetPosition(position); }

void BezierSpline::Refresh() {
  points.clear();
  for (const Transform* child : transform().children()) {
    if (auto* point = child->sceneObject().GetComponent<BezierPoint>()) points.emplace_back(point);
  }
}

BezierPoint& BezierSpline::Point(int index) const {
  if (index < 0 || index >= Count() || !points[static_cast<size_t>(index)]) {
    throw base::Error("The path has no point " + std::to_string(index));
  }
  return *points[static_cast<size_t>(index)];
}

// Four points give 3 segments, or 4 in a loop, where the last joins the first. A single point
// gives none, even in a loop.
int BezierSpline::SegmentCount() const {
  if (Count() < 2) return 0;
  return loop ? Count() : Count() - 1;
}

// The modulo closes a loop: after the last point comes point 0. The four weights add up to 1; at t
// = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector3 BezierSpline::OnSegment(int segment, float t) const {
  const BezierPoint& from = Point(segment);
  const BezierPoint& to = Point((segment + 1) % Count());
  const Vector3 a = from.position();
  const Vector3 b = from.followingControlPointPosition();
  const Vector3 c = to.precedingControlPointPosition();
  const Vector3 d = to.position();
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

Vector3 BezierSpline::GetPoint(float normalizedT) const {
  if (Count() == 0) return {0, 0, 0};
  const int segments = SegmentCount();
  if (segments == 0) return Point(0).position();
  // A loop keeps only the fraction, so 1.25 and -0.75 both mean 0.25; an open path holds its ends.
  const float t = loop ? normalizedT - std::floor(normalizedT) : std::clamp(normalizedT, 0.0F, 1.0F);
  const float scaled = t * static_cast<float>(segments);
  // With 3 segments, 0.5 scales to 1.5: segment 1 at its middle. At exactly 1 the scaled value is
  // 3, which is no segment, so the minimum picks segment 2 with a local t of 1.
  const int segment = std::min(static_cast<int>(scaled), segments - 1);
  return OnSegment(segment, scaled - static_cast<float>(segment));
}

// A chord is never longer than the curve it spans, so the sum comes out at or slightly under the
// true length.
float BezierSpline::length() const {
  float total = 0;
  for (int segment = 0; segment < SegmentCount(); ++segment) {
    Vector3 last = OnSegment(segment, 0);
    for (int chord = 1; chord <= kChordsPerSegment; ++chord) {
      const Vector3 next = OnSegment(segment, static_cast<float>(chord) / kChordsPerSegment);
      total += glm::distance(last, next);
      last = next;
    }
  }
  return total;
}

Vector3 BezierSpline::MoveAlongSpline(float& normalizedT, float distance) const {
  const int segments = SegmentCount();
  if (segments == 0) return GetPoint(normalizedT);
  // Small steps in t, each as long as the path is there, until the distance is covered.
  const float step = 1.0F / static_cast<float>(segments * kChordsPerSegment) * (distance < 0 ? -1.0F : 1.0F);
  float left = std::abs(distance);
  Vector3 here = GetPoint(normalizedT);
  // The guard allows 64 passes over the whole path, which ends the loop when all points coincide
  // and no step covers any distance.
  for (int guard = 0; left > 0 && guard < segments * kChordsPerSegment * 64; ++guard) {
    if (!loop && (normalizedT + step > 1 || normalizedT + step < 0)) {
      normalizedT = step > 0 ? 1.0F : 0.0F;
      return GetPoint(normalizedT);
    }
    const Vector3 next = GetPoint(normalizedT + step);
    const float chord = glm::distance(here, next);
    if (chord >= left) {
      // Only part of the last step is needed: with 0.3 left and a chord of 0.5, t moves on by 0.6
      // of a step. In a loop t may leave the range 0 to 1 here; GetPoint wraps it.
      normalizedT += step * (chord > 0 ? left / chord : 1);
      return GetPoint(normalizedT);
    }
    left -= chord;
    normalizedT += step;
    here = next;
  }
  return here;
}

// Handles at thirds make the place move evenly with t: points at 0 and 9 get control points at 3
// and 6. On an open path the outer handles of the two end points are left as they were.
void BezierSpline::ConstructLinearPath() {
  for (int index = 0; index < Count(); ++index) {
    BezierPoint& point = Point(index);
    const bool hasPrevious = loop || index > 0;
    const bool hasNext = loop || index + 1 < Count();
    if (hasPrevious) {
      const Vector3 previous = Point((index + Count() - 1) % Count()).position();
      point.precedingControlPointLocalPosition = (previous - point.position()) / 3.0F;
    }
    if (hasNext) {
      const Vector3 next = Point((index + 1) % Count()).position();
      point.followingControlPointLocalPosition = (next - point.position()) / 3.0F;
    }
  }
}

}  // namespace engine
