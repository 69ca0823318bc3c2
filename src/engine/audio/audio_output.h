// The sound device, through SDL_mixer, opened when the first sound plays. Where there is no device the output stays
// closed and every source plays in silence, with the same calls succeeding. It is a slot; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace engine {

class AudioOutput {
 public:
  static constexpr int kChannels = 32;

  struct Playback {
    int channel = -1;
    uint64_t serial = 0;  // Tells this playback from a later one on the same channel.
  };

  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  ~AudioOutput();

  // Opens the device when it has not been tried yet. False while there is none.
  bool Open();
  bool isOpen() const { return _open; }

  // Nothing when the output is closed, the clip cannot be decoded (which is logged) or every channel is busy.
  std::optional<Playback> Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
  bool IsPlaying(const Playback& playback) const;
  void Stop(const Playback& playback);
  void Pause(const Playback& playback, bool paused);
  // From 0 to 1.
  void SetVolume(const Playback& playback, float volume);

  // Raised on the main thread when the device's sound output changes, with whether another device took over.
  base::Event<bool> configurationChanged;

 private:
  struct Decoded {
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };

  bool Owns(const Playback& playback) const;
  Mix_Chunk* Decode(const std::shared_ptr<AudioClip>& clip);
  void FreeGone();

  bool _tried = false;
  bool _open = false;
  uint64_t _nextSerial = 1;
  std::vector<uint64_t> _owners = std::vector<uint64_t>(kChannels, 0);
  std::unordered_map<const AudioClip*, Decoded> _decoded;
};

}  // namespace engine
