// Makes everything below its object more transparent, not interactable, or see-through to the pointer. Groups
// multiply their alphas and combine their flags up the tree, up to one that ignores the groups above it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  // Whether the groups on and above this object let its controls be used.
  static bool AllowInteraction(const SceneObject& object);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Clips what is drawn below its object to its rectangle; what is outside is neither drawn nor hit by the pointer.
// A rotated rectangle clips to the screen-aligned box around it.
class RectMask final : public Component {
 public:
  Rect ScreenRect() const;
};

}  // namespace engine
