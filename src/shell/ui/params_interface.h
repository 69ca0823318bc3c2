// Lists of values that a template fills for the Lua code of its screen: curves, points and numbers.
#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace shell {

class ParamsInterface final : public engine::Component {
 public:
  const std::vector<engine::AnimationCurve>& GetAnimationCurves() const { return animationCurves; }
  const std::vector<engine::Vector3>& GetVector3s() const { return points_v3; }
  const std::vector<engine::Vector2>& GetVector2s() const { return points_v2; }
  const std::vector<float>& GetNumbers() const { return numbers; }

  std::vector<engine::AnimationCurve> animationCurves;
  std::vector<engine::Vector3> points_v3;
  std::vector<engine::Vector2> points_v2;
  std::vector<float> numbers;
};

}  // namespace shell
