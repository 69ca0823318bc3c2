// A UI graphic that named animations move, played on numbered tracks. This engine draws it as its sprite and keeps
// the animation state that the game drives: what plays on each track, how far it is, whether it loops, and whether
// the skeleton was put back into its setup pose. The animations and their lengths come with the template.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

struct TrackEntry {
  bool isComplete() const { return !loop && time >= duration; }

  std::string animation;
  bool loop = false;
  float time = 0;      // Seconds since it started.
  float duration = 0;  // Seconds of one run.
};

class AnimationState final : public reflect::Object {
 public:
  void ClearTracks() { _tracks.clear(); }
  void ClearTrack(int track) { _tracks.erase(track); }

  // Throws `base::Error` for an animation that the graphic does not have.
  TrackEntry SetAnimation(int track, const std::string& animation, bool loop);
  std::optional<TrackEntry> GetCurrent(int track) const;

  // Moves every track on; one that has run its course without a loop stays on its last moment.
  void Update(float seconds);

  std::map<std::string, float> animations;  // Name to seconds.

 private:
  std::map<int, TrackEntry> _tracks;
};

class Skeleton final : public reflect::Object {
 public:
  void SetToSetupPose() { inSetupPose = true; }

  // Until an animation moves it.
  bool inSetupPose = true;
};

class SkeletalGraphic final : public Graphic {
 public:
  // Drops what plays and draws nothing until it is initialised again.
  void Clear();
  // Makes a new skeleton in its setup pose and a new animation state with the same animations, and starts the
  // starting animation. A graphic that is initialised already is left alone unless `overwrite`.
  void Initialize(bool overwrite);
  bool isValid() const { return _valid; }

  const std::shared_ptr<AnimationState>& animationState() const { return _state; }
  const std::shared_ptr<Skeleton>& skeleton() const { return _skeleton; }

  std::shared_ptr<const Texture> mainTexture() const override { return sprite ? sprite->texture() : nullptr; }

  std::shared_ptr<Sprite> sprite;
  std::string startingAnimation;  // Played on track 0 when it is first enabled.
  bool startingLoop = false;
  float timeScale = 1;

 protected:
  void PopulateMesh(UIMesh& mesh) override;
  bool MeshInputsChanged() override;
  void OnFirstFrame() override;
  void Update() override;

 private:
  void StartStartingAnimation();

  std::shared_ptr<AnimationState> _state = std::make_shared<AnimationState>();
  std::shared_ptr<Skeleton> _skeleton = std::make_shared<Skeleton>();
  std::shared_ptr<Sprite> _builtSprite;
  bool _valid = true;
  bool _builtValid = true;
};

}  // namespace engine
