#include "engine/anim/animator.h"

#include <cmath>

#include "base/error.h"

namespace engine {

void Animator::Play(const std::string& state, float normalizedTime) {
  const std::shared_ptr<AnimationClip> clip = Find(state);
  if (!clip) throw base::Error("The animator of \"" + sceneObject().name + "\" has no state \"" + state + "\"");
  _state.emplace(State{ClipBinding(clip, sceneObject()), std::max(normalizedTime, 0.0F) * clip->duration()});
  Write();
}

float Animator::normalizedTime() const {
  if (!_state) return 0;
  const float duration = _state->binding.clip()->duration();
  return duration > 0 ? _state->time / duration : 1;
}

void Animator::Advance(float seconds) {
  if (!_state) return;
  _state->time += seconds * speed;
  Write();
}

void Animator::OnFirstFrame() {
  if (!defaultState.empty()) {
    Play(defaultState);
  } else if (!clips.empty() && clips.front()) {
    Play(clips.front()->name);
  }
}

std::shared_ptr<AnimationClip> Animator::Find(const std::string& state) const {
  for (const auto& clip : clips) {
    if (clip && clip->name == state) return clip;
  }
  return nullptr;
}

void Animator::Write() {
  const AnimationClip& clip = *_state->binding.clip();
  const float duration = clip.duration();
  const float time = std::max(_state->time, 0.0F);
  _state->binding.Sample(clip.loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration));
}

}  // namespace engine
