// The root of a UI drawn over the screen. Each frame it fits its rectangle to the screen at its scale factor, so one
// of its units is `scaleFactor` pixels, and it draws the graphics below it in the order of the tree: a later sibling
// over an earlier one. Canvases with a higher `sortingOrder` draw over those with a lower one. A canvas below another
// canvas is part of that one's drawing.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Canvas final : public Component {
 public:
  // The canvas that draws what is at `transform`: the topmost enabled one on it or above it.
  static Canvas* RootOf(const Transform& transform);

  bool isRootCanvas() const;

  // Set by the canvas scaler; 1 without one.
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);

  // Fits the rectangle to the screen. The layout pass does it each frame.
  void FitToScreen();

  int sortingOrder = 0;
  float referencePixelsPerUnit = 100;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _scaleFactor = 1;
};

}  // namespace engine
