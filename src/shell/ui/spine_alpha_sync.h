// Keeps skeletal graphics as transparent as their panel: a container names the panel's transparency group, and each
// graphic below it follows that group's alpha after every frame's updates, writing its colour only when the alpha
// changed.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/skeletal_graphic.h"

// The group that the skeletal graphics below its object follow.
class SpineCanvasGroupContainer final : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> targetCanvasGroup;  // The object's own when none is set.

 private:
  void OnFirstFrame() override;
};

class SpineSyncAlphaWithCanvasGroup final : public engine::Component {
 public:
  engine::Handle<engine::SkeletalGraphic> skeletonGraphic;  // The object's own when none is set.
  engine::Handle<engine::CanvasGroup> targetCanvasGroup;    // The nearest container's when none is set.
  float _lastCanvasGroupAlpha = -1;                         // Never an alpha, so that the first frame writes.

 private:
  void OnEnable() override { Resolve(); }
  void OnDisable() override { _warned = false; }
  void OnFirstFrame() override { Resolve(); }
  void LateUpdate() override;

  void Resolve();

  bool _warned = false;
};
