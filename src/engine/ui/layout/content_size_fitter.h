// Sizes its own rectangle to what its object asks for: the minimum or the preferred size of its text, image or
// layout group, along each axis that it fits.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public LayoutController {
 public:
  void SetLayoutHorizontal() override { Fit(0, horizontalFit); }
  void SetLayoutVertical() override { Fit(1, verticalFit); }
  bool controlsOwnRect() const override { return true; }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

 private:
  void Fit(int axis, FitMode mode);
};

}  // namespace engine
