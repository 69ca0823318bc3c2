// A streak behind a moving object: each late update it notes where its object is, when it has moved far enough, and
// it forgets the places older than `time` seconds of game time. A negative time forgets them all at once, so that
// nothing is drawn. The streak runs from `startWidth` and `startColor` at the object to the end values at its tail.
#pragma once

#include <vector>

#include "engine/render/scene_renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
 public:
  // Forgets every place noted so far.
  void Clear() { _points.clear(); }

  int positionCount() const { return static_cast<int>(_points.size()); }
  // From the oldest. Throws `base::Error` for an index out of range.
  Vector3 GetPosition(int index) const;

  void Paint(DrawList& list) override;

  float time = 5;  // Seconds that a place stays.
  float startWidth = 1;
  float endWidth = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1F;
  bool emitting = true;

 private:
  struct Point {
    Vector3 position;
    double noted;  // Game time.
  };

  void LateUpdate() override;
  void Forget();

  std::vector<Point> _points;
};

}  // namespace engine
