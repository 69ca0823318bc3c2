// Plays a window's open and close clips on its clip player, and tells Lua once the close clip has played out. Lua
// plays the sounds named here itself.
#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "engine/animation/animation.h"

namespace shell {

class OpenCloseAnimation final : public engine::Component {
 public:
  // The creation step: takes the clip player and adds both clips to it under their own names.
  void Awake();
  // The per-frame step: calls `OnCloseCompleted` in the first frame in which the close clip no longer plays.
  void Tick();

  void PlayOpenAnimation();
  // Without a player or a close clip, `OnCloseCompleted` comes at once.
  void PlayCloseAnimation();

  std::shared_ptr<engine::AnimationClip> openAnimation;
  std::shared_ptr<engine::AnimationClip> closeAnimation;
  std::string openAudioName = "openwindow";
  std::string closeAudioName = "closewindow";
  engine::Handle<engine::Animation> animationComponent;
  bool playingClose = false;
  bool previewOpen = false;  // Editor switches; nothing follows them in the player.
  bool previewClose = false;
  base::Callback<void()> OnCloseCompleted;

 private:
  void OnCreate() override { Awake(); }
  void Update() override { Tick(); }
};

}  // namespace shell
