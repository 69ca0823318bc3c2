// An emitter of particles as far as the UI's effects use one: it plays, pauses, stops and is cleared, and counts the
// seconds it has played, looping over its `duration`. It keeps no particles of its own to draw.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class ParticleSystem final : public Component {
 public:
  void Play();
  void Pause() { _playing = false; }
  // Stops and starts the next play from the beginning.
  void Stop();
  void Clear() { _time = 0; }

  bool isPlaying() const { return _playing; }
  float time() const { return _time; }  // Seconds into the current run.

  float duration = 5;  // Seconds of one run.
  bool loop = true;
  bool playOnAwake = true;
  float simulationSpeed = 1;

 private:
  void OnFirstFrame() override;
  void Update() override;

  bool _playing = false;
  float _time = 0;
};

}  // namespace engine
