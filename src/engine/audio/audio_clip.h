// A sound file from content, kept as its bytes until it is played.
#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  explicit AudioClip(std::string bytes = {}) : bytes(std::move(bytes)) {}

  // WAV, Ogg Vorbis or MP3.
  std::string bytes;
};

}  // namespace engine
