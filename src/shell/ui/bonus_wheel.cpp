/*
 * Turns a prize number into a turn in degrees and plays it frame by frame. A start or a stop first
 * works out the prize's angle and then chooses a curve; `Update` drives the transform from
 * `startAngle`, `targetAngle` and `timer` until `duration` is reached. The prize angle rests on
 * `anglePerItem`, counted at creation and at the first frame, so a later change of `prizeCount`
 * does not reach it.
 */
#include "shell/ui/bonus_wheel.h"

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace shell {

float BonusWheel::StartSpin(int targetIndex, std::optional<int> curveIndex) {
  const std::optional<float> base = BaseAngle(targetIndex);
  if (!base) return 0;
  _spinFixed = false;
  ChooseCurve(curveIndex);
  return Begin(*base);
}

float BonusWheel::StartSpinFix(int targetIndex, std::optional<int> curveIndex) {
  const std::optional<float> base = BaseAngle(targetIndex);
  if (!base) return 0;
  _spinFixed = true;
  ChooseCurve(curveIndex);
  // Taking off the present angle makes the end absolute: from 30 degrees with a base of -1530 the
  // turn is -1560, and -1560 + 30 is -1530.
  return Begin(*base - Angle());
}

void BonusWheel::StopToTargetAngle(int targetIndex, std::optional<int> curveIndex) {
  const std::optional<float> base = BaseAngle(targetIndex);
  if (!base) return;
  ChooseCurve(curveIndex);
  if (spinning) {
    // The spin ends where it would have, had it been started for this prize.
    targetAngle = _spinFixed ? *base - startAngle : *base;
    // Cleared before the event, so that a listener may start the next spin.
    spinning = false;
    SetAngle(targetAngle + startAngle);
    onReelStop.Raise();
    return;
  }
  startAngle = Angle();
  targetAngle = (*base + startAngle) * targetCurve.Evaluate(1);
  SetAngle(targetAngle);
}

std::optional<float> BonusWheel::BaseAngle(int targetIndex) const {
  if (!(anglePerItem > 0)) {
    engine::Log::Error(base::Format("BonusWheel: the wheel on '{0}' has {1} prizes; it does not spin.",
                                    sceneObject().name, prizeCount));
    return std::nullopt;
  }
  // With 8 prizes, 4 rounds and no offset, prize 3 lies at -1440 - 45 × 2 = -1530.
  return offset - static_cast<float>(round) * 360 - anglePerItem * (static_cast<float>(targetIndex) - 1);
}

void BonusWheel::ChooseCurve(std::optional<int> given) {
  const int count = static_cast<int>(animationCurves.size());
  const auto valid = [count](std::optional<int> index) { return index && *index >= 0 && *index < count; };
  if (count == 0) {
    targetCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    return;
  }
  int chosen = valid(given) ? *given : std::uniform_int_distribution<int>(0, count - 1)(_random);
  // `Debug` wins over both the asked and the random curve, if `curveIndex` is in range.
  if (Debug && valid(curveIndex)) chosen = curveIndex;
  targetCurve = animationCurves[static_cast<size_t>(chosen)];
}

float BonusWheel::Begin(float turn) {
  spinning = true;
  timer = 0;
  startAngle = Angle();
  targetAngle = turn;
  return targetAngle;
}

float BonusWheel::Angle() const { return transform().localEulerAngles().z; }

void BonusWheel::SetAngle(float degrees) { transform().SetLocalEulerAngles({0, 0, degrees}); }

void BonusWheel::CountPrizes() { anglePerItem = prizeCount >= 1 ? 360.0F / static_cast<float>(prizeCount) : 0; }

// Also at creation, so that a spin asked for before the first frame lands right.
void BonusWheel::OnCreate() { CountPrizes(); }

void BonusWheel::OnFirstFrame() {
  spinning = false;
  CountPrizes();
}

void BonusWheel::OnEnable() {
  if (resetRotationOnEnable) SetAngle(0);
}

void BonusWheel::Update() {
  if (!spinning) return;
  // A `duration` of 0 skips this branch, so nothing is divided by 0 and the wheel goes straight to
  // its end.
  if (timer < duration) {
    SetAngle(targetAngle * targetCurve.Evaluate(timer / duration) + startAngle);
    timer += engine::Time::deltaTime();
    onUpdate.Raise();
    return;
  }
  spinning = false;
  // The full turn is set without the curve, so the wheel lands exactly even if the curve does not
  // end at 1.
  SetAngle(targetAngle + startAngle);
  onReelStop.Raise();
}

void BonusWheel::OnDestroy() {
  onReelStop.Clear();
  onUpdate.Clear();
}

}  // namespace shell
