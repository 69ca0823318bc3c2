#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The segment from `a` to `b` at `time`, which lies strictly between their times.
float Segment(const Keyframe& a, const Keyframe& b, float time) {
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float startWeight = 2 * s3 - 3 * s2 + 1;
  const float startSlopeWeight = s3 - 2 * s2 + s;
  const float endWeight = -2 * s3 + 3 * s2;
  const float endSlopeWeight = s3 - s2;
  return startWeight * a.value + startSlopeWeight * span * a.outTangent + endWeight * b.value +
         endSlopeWeight * span * b.inTangent;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (std::isnan(time)) return _keys.front().value;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The first key after `time`; the one before it is at or before `time`, so the segment has a length.
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{.time = time}, Earlier);
  return Segment(*(next - 1), *next, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), Earlier);
  _keys = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto place = std::upper_bound(_keys.begin(), _keys.end(), key, Earlier);
  const auto added = _keys.insert(place, key);
  return static_cast<int>(added - _keys.begin());
}

}  // namespace engine
