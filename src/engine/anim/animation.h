// The clip player: clips added under names, one of which plays at a time from its start, once or looping. A clip that
// plays once stops on its last moment, and from then on `IsPlaying` is false.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_driver.h"

namespace engine {

class Animation final : public ClipDriver {
 public:
  // Replaces a clip of the same name.
  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  void RemoveClip(const std::string& name);
  std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
  int GetClipCount() const { return static_cast<int>(_named.size()); }

  // Starts the clip of that name, or the default `clip`, from its first moment, which it writes at once. False when
  // there is no such clip.
  bool Play(const std::string& name);
  bool Play();
  void Stop() { _playing.reset(); }

  bool IsPlaying(const std::string& name) const { return _playing && _playing->name == name; }
  bool isPlaying() const { return _playing.has_value(); }
  // Seconds into the playing clip; 0 when none plays.
  float time() const { return _playing ? _playing->time : 0; }

  void Advance(float seconds) override;

  std::shared_ptr<AnimationClip> clip;  // The default one, played at the first frame when `playAutomatically`.
  std::vector<std::shared_ptr<AnimationClip>> clips;  // Added under their own names at creation.
  bool playAutomatically = true;

 private:
  struct Playing {
    std::string name;
    ClipBinding binding;
    float time = 0;
  };

  void OnCreate() override;
  void OnFirstFrame() override;

  std::map<std::string, std::shared_ptr<AnimationClip>> _named;
  std::optional<Playing> _playing;
};

}  // namespace engine
