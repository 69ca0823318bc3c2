/*
 * Looks up the graphic and the group when the component is enabled and again in its first frame,
 * then copies the alpha across in LateUpdate. Without a group it warns once and does nothing each
 * frame.
 */
#include "shell/ui/spine_alpha_sync.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

void SpineCanvasGroupContainer::OnFirstFrame() {
  if (!targetCanvasGroup) targetCanvasGroup = sceneObject().GetComponent<engine::CanvasGroup>();
}

void SpineSyncAlphaWithCanvasGroup::Resolve() {
  if (!skeletonGraphic) skeletonGraphic = sceneObject().GetComponent<engine::SkeletalGraphic>();
  if (!targetCanvasGroup) {
    if (const auto* container = sceneObject().GetComponentInParent<SpineCanvasGroupContainer>()) {
      // A container that has not had its first frame yet would take its own object's group.
      targetCanvasGroup = container->targetCanvasGroup ? container->targetCanvasGroup
                                                       : container->sceneObject().GetComponent<engine::CanvasGroup>();
    }
  }
  // The exchange runs only while no group is found and marks the warning as given, so the lookup
  // in the first frame does not repeat it; OnDisable clears the mark.
  if (targetCanvasGroup || std::exchange(_warned, true)) return;
  engine::Log::Warning("[SyncSkeletonAlpha] 在 '" + sceneObject().name +
                       "' 或其父物体中没有找到CanvasGroup组件，脚本将不会生效。");
}

void SpineSyncAlphaWithCanvasGroup::LateUpdate() {
  if (!skeletonGraphic || !targetCanvasGroup) return;
  const float alpha = targetCanvasGroup->alpha;
  if (engine::Approximately(alpha, _lastCanvasGroupAlpha)) return;
  skeletonGraphic->color.a = alpha;
  _lastCanvasGroupAlpha = alpha;
}
