#include "engine/ui/skeletal_graphic.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/system/time.h"

namespace engine {

TrackEntry AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
  const auto found = animations.find(animation);
  if (found == animations.end()) throw base::Error("There is no animation \"" + animation + "\"");
  return _tracks[track] = {animation, loop, 0, found->second};
}

std::optional<TrackEntry> AnimationState::GetCurrent(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? std::nullopt : std::optional(found->second);
}

void AnimationState::Update(float seconds) {
  for (auto& [track, entry] : _tracks) {
    entry.time += std::max(seconds, 0.0F);
    if (entry.loop && entry.duration > 0) entry.time = std::fmod(entry.time, entry.duration);
    if (!entry.loop) entry.time = std::min(entry.time, entry.duration);
  }
}

void SkeletalGraphic::Clear() {
  _state->ClearTracks();
  _skeleton->SetToSetupPose();
  _valid = false;
}

void SkeletalGraphic::Initialize(bool overwrite) {
  if (_valid && !overwrite) return;
  auto state = std::make_shared<AnimationState>();
  state->animations = _state->animations;
  _state = std::move(state);
  _skeleton = std::make_shared<Skeleton>();
  _valid = true;
  StartStartingAnimation();
}

void SkeletalGraphic::PopulateMesh(UIMesh& mesh) {
  if (!_valid) return;
  const Rect area = transform().rect();
  Rect uv{0, 0, 1, 1};
  if (sprite && sprite->texture()) {
    const Vector2 size(static_cast<float>(sprite->texture()->width()), static_cast<float>(sprite->texture()->height()));
    uv = {sprite->rect().x / size.x, sprite->rect().y / size.y, sprite->rect().width / size.x,
          sprite->rect().height / size.y};
  }
  const auto corner = [&](float x, float y, float u, float v) { return UIVertex{{x, y, 0}, color, {u, v}}; };
  mesh.AddQuad(corner(area.x, area.max().y, uv.x, uv.max().y),
               corner(area.max().x, area.max().y, uv.max().x, uv.max().y),
               corner(area.max().x, area.y, uv.max().x, uv.y), corner(area.x, area.y, uv.x, uv.y));
}

bool SkeletalGraphic::MeshInputsChanged() {
  if (sprite == _builtSprite && _valid == _builtValid) return false;
  _builtSprite = sprite;
  _builtValid = _valid;
  return true;
}

void SkeletalGraphic::OnFirstFrame() { StartStartingAnimation(); }

void SkeletalGraphic::StartStartingAnimation() {
  if (!startingAnimation.empty() && _state->animations.contains(startingAnimation)) {
    _state->SetAnimation(0, startingAnimation, startingLoop);
  }
}

void SkeletalGraphic::Update() {
  if (!_valid) return;
  const float seconds = Time::deltaTime() * timeScale;
  if (seconds > 0 && _state->GetCurrent(0)) _skeleton->inSetupPose = false;
  _state->Update(seconds);
}

}  // namespace engine
