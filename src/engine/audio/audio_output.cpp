/*
 * Plays decoded clips on a fixed set of mixer channels and hands out Playback tokens for
 * controlling them. Play opens the device on first use, frees the chunks of clips that are gone,
 * decodes or reuses the clip's chunk, and records the new serial as the channel's owner. The other
 * calls first ask Owns, so a token whose channel has passed to a later sound does nothing.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/system/log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kSamplesPerBuffer = 1024;

// Out-of-range volumes are clamped first; with the mixer's maximum of 128, 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

}  // namespace

AudioOutput::~AudioOutput() {
  if (!_open) return;
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (const auto& [key, decoded] : _decoded) Mix_FreeChunk(decoded.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last subsystem to end takes SDL's own state with it.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool AudioOutput::Open() {
  // Only the first call tries the device. Later ones repeat its answer, so a machine without sound
  // logs the warning once and not for each clip.
  if (std::exchange(_tried, true)) return _open;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("There is no sound device; sounds play in silence: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kSamplesPerBuffer) != 0) {
    Log::Warning(std::string("The sound device cannot be opened; sounds play in silence: ") + Mix_GetError());
    // Undone here because the destructor returns early for an output that never opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  _open = true;
  return true;
}

std::optional<AudioOutput::Playback> AudioOutput::Play(const std::shared_ptr<AudioClip>& clip, bool loop,
                                                       float volume) {
  if (!clip || !Open()) return std::nullopt;
  // Must come before Decode: the cache is keyed by address, and a new clip may get the address of
  // one that is gone. Its old chunk has to be freed before the entry is overwritten.
  FreeGone();
  Mix_Chunk* chunk = Decode(clip);
  if (!chunk) return std::nullopt;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return std::nullopt;
  Mix_Volume(channel, MixerVolume(volume));
  const Playback playback{channel, _nextSerial++};
  _owners[channel] = playback.serial;
  return playback;
}

bool AudioOutput::IsPlaying(const Playback& playback) const {
  return Owns(playback) && Mix_Playing(playback.channel) != 0;
}

void AudioOutput::Stop(const Playback& playback) {
  if (!Owns(playback)) return;
  Mix_HaltChannel(playback.channel);
  // Serials start at 1, so 0 matches no playback that was handed out.
  _owners[playback.channel] = 0;
}

void AudioOutput::Pause(const Playback& playback, bool paused) {
  if (!Owns(playback)) return;
  paused ? Mix_Pause(playback.channel) : Mix_Resume(playback.channel);
}

void AudioOutput::SetVolume(const Playback& playback, float volume) {
  if (Owns(playback)) Mix_Volume(playback.channel, MixerVolume(volume));
}

bool AudioOutput::Owns(const Playback& playback) const {
  return _open && playback.channel >= 0 && playback.channel < kChannels && _owners[playback.channel] == playback.serial;
}

Mix_Chunk* AudioOutput::Decode(const std::shared_ptr<AudioClip>& clip) {
  const auto found = _decoded.find(clip.get());
  // The address alone proves nothing, so the weak pointer must still lead to this very clip.
  if (found != _decoded.end() && found->second.clip.lock() == clip) return found->second.chunk;
  SDL_RWops* stream = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
  // The stream is closed here: the mixer does not always close one that it fails to read.
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!chunk) {
    Log::Error("The sound \"" + clip->name + "\" cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  _decoded[clip.get()] = {clip, chunk};
  return chunk;
}

void AudioOutput::FreeGone() {
  std::erase_if(_decoded, [this](const auto& entry) {
    if (!entry.second.clip.expired()) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
      // A channel may still be playing the chunk of a clip that nobody holds any more; it is
      // halted and its owner cleared before the memory goes.
      if (Mix_GetChunk(channel) == entry.second.chunk) {
        Mix_HaltChannel(channel);
        _owners[channel] = 0;
      }
    }
    Mix_FreeChunk(entry.second.chunk);
    return true;
  });
}

}  // namespace engine
