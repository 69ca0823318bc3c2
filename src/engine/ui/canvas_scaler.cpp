/*
 * Computes a scale factor from the screen's size and stores it in the canvas on the same object,
 * which goes back to 1 when the scaler is disabled.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/system/device.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Keeps zero and negative sizes out of the division and the logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const Vector2 ratio = screen / referenceResolution;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0F, 1.0F);
  // For ratios 2 and 1 and a match of 0.5, the logarithms 1 and 0 blend to 0.5, giving about 1.41.
  return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
}

void CanvasScaler::Apply() {
  auto* canvas = sceneObject().GetComponent<Canvas>();
  if (!canvas) return;
  const Screen& screen = Slot<Screen>();
  canvas->SetScaleFactor(ScaleFor({static_cast<float>(screen.width), static_cast<float>(screen.height)}));
}

void CanvasScaler::OnDisable() {
  if (auto* canvas = sceneObject().GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

}  // namespace engine
