#include "engine/anim/animation.h"

#include <cmath>

#include "base/error.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> added, const std::string& name) {
  if (!added) throw base::Error("A clip to add is missing");
  _named[name] = std::move(added);
}

void Animation::RemoveClip(const std::string& name) {
  if (IsPlaying(name)) Stop();
  _named.erase(name);
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
  const auto found = _named.find(name);
  return found == _named.end() ? nullptr : found->second;
}

bool Animation::Play(const std::string& name) {
  const std::shared_ptr<AnimationClip> played = GetClip(name);
  if (!played) return false;
  _playing.emplace(Playing{name, ClipBinding(played, sceneObject()), 0});
  _playing->binding.Sample(0);
  return true;
}

bool Animation::Play() { return clip && Play(clip->name); }

void Animation::Advance(float seconds) {
  if (!_playing) return;
  const AnimationClip& played = *_playing->binding.clip();
  const float duration = played.duration();
  _playing->time += seconds;
  if (played.loop && duration > 0) {
    _playing->time = std::fmod(_playing->time, duration);
  } else if (_playing->time >= duration) {
    _playing->binding.Sample(duration);
    Stop();
    return;
  }
  _playing->binding.Sample(_playing->time);
}

void Animation::OnCreate() {
  if (clip && !_named.contains(clip->name)) AddClip(clip, clip->name);
  for (const auto& each : clips) {
    if (each) AddClip(each, each->name);
  }
}

void Animation::OnFirstFrame() {
  if (playAutomatically) Play();
}

}  // namespace engine
