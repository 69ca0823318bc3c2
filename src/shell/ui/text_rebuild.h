// Switches a text effect's object off and on, which makes the text on it build its mesh again at once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace shell {

// An object that was switched off stays off: its text builds its mesh anew when it is shown, and a change of a
// glyph's size must not show a hidden text.
inline void RebuildByReactivating(const engine::Component& effect) {
  engine::SceneObject& object = effect.sceneObject();
  if (!object.activeSelf()) return;
  object.SetActive(false);
  object.SetActive(true);
}

}  // namespace shell
