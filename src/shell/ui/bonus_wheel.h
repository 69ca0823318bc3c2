// A prize wheel that turns about its z axis. A spin lands a chosen prize under the pointer after `round` full turns,
// following a curve from `animationCurves` that gives the turned share (0 to 1) over the share of `duration` gone by;
// it raises `onUpdate` on each frame of the spin and `onReelStop` once at its end. Prize k (from 1) lies at
// `offset` − `round` × 360 − (k − 1) × 360 / `prizeCount` degrees.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "base/event.h"
#include "engine/anim/animation_curve.h"
#include "engine/scene/component.h"

namespace shell {

class BonusWheel final : public engine::Component {
 public:
  // From where the wheel stands now: answers the turn in degrees. Without a valid `curveIndex`, a random curve.
  float StartSpin(int targetIndex, std::optional<int> curveIndex);
  // To the prize's own angle, whatever the wheel's angle: answers the turn in degrees.
  float StartSpinFix(int targetIndex, std::optional<int> curveIndex);
  // Puts the wheel where a spin from here would end, at once and without events; `targetAngle` then holds that
  // angle. During a spin, ends the spin at the asked prize instead, and raises `onReelStop`.
  void StopToTargetAngle(int targetIndex, std::optional<int> curveIndex);

  std::vector<engine::AnimationCurve> animationCurves;
  float duration = 4;  // Seconds.
  int prizeCount = 8;
  int round = 4;
  bool resetRotationOnEnable = false;
  bool Debug = false;  // Always the curve `curveIndex`.
  int curveIndex = 0;
  float offset = 0;  // Degrees added to every prize's angle.
  base::Event<> onReelStop;
  base::Event<> onUpdate;

  bool spinning = false;
  float anglePerItem = 0;  // Degrees; from `prizeCount` when the wheel starts.
  float timer = 0;         // Seconds into the spin.
  float startAngle = 0;    // Degrees, 0 to under 360.
  float targetAngle = 0;   // Degrees; the turn of a spin.
  engine::AnimationCurve targetCurve;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // The first prize's angle, less whole turns and the prizes before `targetIndex`; nothing without prizes.
  std::optional<float> BaseAngle(int targetIndex) const;
  void ChooseCurve(std::optional<int> given);
  float Begin(float turn);
  void CountPrizes();
  float Angle() const;
  void SetAngle(float degrees);

  bool _spinFixed = false;  // The running spin aims at an absolute angle.
  std::mt19937 _random{std::random_device()()};
};

}  // namespace shell
