// A value over time, given by keys: each key has a time, a value and the slopes with which the curve arrives at it
// and leaves it. Between two keys the curve is the cubic Hermite segment through them; before the first key it holds
// the first value and after the last key the last value. An infinite slope makes a step: the segment holds the value
// of the key on its left.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // Value units per time unit, arriving at the key.
  float outTangent = 0;  // Value units per time unit, leaving the key.
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

  // A straight line; both slopes are that of the line.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Starts and ends flat.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // Keeps the keys in time order; a key at a time that another key has goes after it.
  const std::vector<Keyframe>& keys() const { return _keys; }
  void SetKeys(std::vector<Keyframe> keys);
  // Where the key went.
  int AddKey(Keyframe key);
  int length() const { return static_cast<int>(_keys.size()); }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
