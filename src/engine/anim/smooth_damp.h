// A critically damped follow: a value that moves towards a target as a spring would, quickly at first and without
// overshooting, in about `smoothTime` seconds. The caller keeps the velocity between steps.
#pragma once

#include <limits>

namespace engine {

// The value after `deltaTime` seconds; `velocity` (value units a second) is read and updated. The speed is held to
// `maxSpeed`. A time step of 0 or less changes nothing; a smoothing time below 0.0001 s counts as 0.0001 s.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
