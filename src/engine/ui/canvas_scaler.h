// Sets the scale factor of the canvas on its object from the screen's size, so that a layout made for one
// resolution fits others. With `ScaleWithScreenSize` and `MatchWidthOrHeight`, a `matchWidthOrHeight` of 0 keeps the
// reference width on screen, 1 the reference height, and values between blend the two on a logarithmic scale.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler final : public Component {
 public:
  // The factor for a screen of this many pixels.
  float ScaleFor(Vector2 screen) const;

  // Gives the canvas its factor for the current screen. The layout pass does it each frame.
  void Apply();

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // For `ConstantPixelSize`.
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

 private:
  void OnDisable() override;
};

}  // namespace engine
