#include "shell/ui/open_close_animation.h"

#include "engine/scene/scene_object.h"

namespace shell {

void OpenCloseAnimation::Awake() {
  animationComponent = sceneObject().GetComponent<engine::Animation>();
  if (!animationComponent) return;
  for (const auto& clip : {openAnimation, closeAnimation}) {
    if (clip) animationComponent->AddClip(clip, clip->name);
  }
}

void OpenCloseAnimation::Tick() {
  if (!playingClose || !OnCloseCompleted) return;
  if (animationComponent && closeAnimation && animationComponent->IsPlaying(closeAnimation->name)) return;
  playingClose = false;
  OnCloseCompleted();
}

void OpenCloseAnimation::PlayOpenAnimation() {
  if (animationComponent && openAnimation) animationComponent->Play(openAnimation->name);
}

void OpenCloseAnimation::PlayCloseAnimation() {
  if (animationComponent && closeAnimation) {
    animationComponent->Play(closeAnimation->name);
    playingClose = true;
  } else if (OnCloseCompleted) {
    playingClose = false;
    OnCloseCompleted();
  }
}

}  // namespace shell
