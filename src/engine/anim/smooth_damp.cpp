#include "engine/anim/smooth_damp.h"

#include <algorithm>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001F, smoothTime);
  // The spring's decay e^-x over the step, for x = 2 dt / smoothTime, by a rational fit: close for the short steps of
  // a frame, and between 0 and 1 for any step.
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);

  // A target that is further away than the speed allows is brought nearer, so the speed stays within bounds.
  const float reach = std::max(maxSpeed, 0.0F) * smoothTime;
  const float offset = std::clamp(current - target, -reach, reach);
  const float near = current - offset;

  const float push = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * push) * decay;
  float next = near + (offset + push) * decay;

  // Past the target: stop there.
  if ((target > current) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

}  // namespace engine
