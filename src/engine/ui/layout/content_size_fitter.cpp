/*
 * Measures the object along a fitted axis and writes the result as its rectangle's size, leaving
 * anchors and unconstrained axes alone.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/scene/scene_object.h"

namespace engine {

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  Transform& rect = transform();
  layout::SetSizeWithCurrentAnchors(
      rect, axis, mode == FitMode::MinSize ? layout::MinSize(rect, axis) : layout::PreferredSize(rect, axis));
}

}  // namespace engine
