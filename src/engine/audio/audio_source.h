// Plays a clip from its object: once or in a loop, at a volume, muted or not. A source that is disabled stops. On a
// machine without a sound device it keeps its state as if it played; a clip that does not loop then ends at once.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // From 0 to 1.
  bool mute = false;
  bool loop = false;
  bool playOnAwake = true;

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
  void Update() override;

  float Loudness() const { return mute ? 0 : volume; }

  std::optional<AudioOutput::Playback> _playback;
  bool _playing = false;  // Asked to play and not yet stopped or, without a loop, ended.
  bool _paused = false;
  bool _silentLoop = false;
  float _appliedLoudness = -1;
};

}  // namespace engine
