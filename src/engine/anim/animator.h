// Plays one of its clips as its current state, each clip being a state of the clip's name: from the first frame the
// default state, then whichever `Play` names. A state whose clip does not loop holds its last moment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_driver.h"

namespace engine {

class Animator final : public ClipDriver {
 public:
  // From `normalizedTime` × the clip's length; the moment is written at once. Throws `base::Error` for a state that
  // the animator lacks.
  void Play(const std::string& state, float normalizedTime = 0);

  bool HasState(const std::string& state) const { return Find(state) != nullptr; }
  // Empty before a state plays.
  std::string currentState() const { return _state ? _state->binding.clip()->name : std::string(); }
  // Runs of the clip so far: 1.5 is half way through the second run of a looping one.
  float normalizedTime() const;

  void Advance(float seconds) override;

  std::vector<std::shared_ptr<AnimationClip>> clips;
  std::string defaultState;  // The first clip's when empty.
  float speed = 1;

 private:
  struct State {
    ClipBinding binding;
    float time = 0;  // Seconds since it started, runs included.
  };

  void OnFirstFrame() override;
  std::shared_ptr<AnimationClip> Find(const std::string& state) const;
  void Write();

  std::optional<State> _state;
};

}  // namespace engine
