/*
 * Advances a play clock by scaled frame time while playing, and wraps or stops it at `duration`.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/system/time.h"

namespace engine {

void ParticleSystem::Play() { _playing = true; }

void ParticleSystem::Stop() {
  _playing = false;
  _time = 0;
}

void ParticleSystem::OnFirstFrame() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!_playing) return;
  _time += Time::deltaTime() * simulationSpeed;
  // Without a positive duration the clock runs on without end.
  if (duration <= 0 || _time < duration) return;
  if (loop) {
    // The overshoot is kept: 5.2 seconds of a 5 second run become 0.2.
    _time = std::fmod(_time, duration);
  } else {
    Stop();
  }
}

}  // namespace engine
