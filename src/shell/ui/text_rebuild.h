// Switches a text effect's object off and on, which makes the text on it build its mesh again at once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace shell {

inline void RebuildByReactivating(const engine::Component& effect) {
  engine::SceneObject& object = effect.sceneObject();
  object.SetActive(false);
  object.SetActive(true);
}

}  // namespace shell
