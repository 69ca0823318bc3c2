// The speed of a drag as the scroll views measure it: what the drag moved since the last frame over the frame's
// time, followed with a lag of about a tenth of a second. That smooths the steps of single frames, and a drag that
// stopped before its release has no speed left. `T` is a number or a vector.
#pragma once

#include <cmath>

namespace engine {

template <class T>
T FollowDragVelocity(T velocity, T moved, float seconds) {
  constexpr float kLag = 0.1F;  // Seconds.
  if (!(seconds > 0)) return velocity;
  return velocity + (moved / seconds - velocity) * (1 - std::exp(-seconds / kLag));
}

}  // namespace engine
