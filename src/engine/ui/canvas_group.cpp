/*
 * Climbs the tree to learn whether the transparency groups allow interaction, and measures the
 * screen box around a mask.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    for (const auto& component : at->sceneObject().components()) {
      const auto* group = ComponentCast<const CanvasGroup>(component.get());
      if (!group || !group->isRunning()) continue;
      // Tested before ignoreParentGroups, so a group that ignores its parents can still refuse.
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

Rect RectMask::ScreenRect() const {
  const auto corners = transform().WorldCorners();
  // Starting from a corner, not from zero, keeps the origin out of the box.
  Vector2 low(corners[0]);
  Vector2 high(corners[0]);
  for (const Vector3& corner : corners) {
    low = glm::min(low, Vector2(corner));
    high = glm::max(high, Vector2(corner));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
