/*
 * Finds the canvas that draws a given transform, and places a canvas's rectangle over the screen.
 * FitToScreen reads the stored scale factor, so SetScaleFactor has to run first for a new factor
 * to count in the same pass.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/scene_object.h"
#include "engine/system/device.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas* Canvas::RootOf(const Transform& transform) {
  Canvas* root = nullptr;
  for (const Transform* at = &transform; at; at = at->parent()) {
    auto* canvas = at->sceneObject().GetComponent<Canvas>();
    // The climb goes on after a match, so the topmost enabled canvas wins.
    if (canvas && canvas->enabled()) root = canvas;
  }
  return root;
}

bool Canvas::isRootCanvas() const { return RootOf(transform()) == this; }

void Canvas::SetScaleFactor(float factor) { _scaleFactor = factor > 0 ? factor : 1; }

void Canvas::FitToScreen() {
  const Screen& screen = Slot<Screen>();
  Transform& rect = transform();
  const Vector3 parentScale = rect.parent() ? rect.parent()->worldScale() : Vector3(1);
  const auto share = [](float scale, float parent) { return parent != 0 ? scale / parent : scale; };
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5F, 0.5F};
  // Dividing by the parent's scale cancels it, which leaves one unit at _scaleFactor pixels.
  rect.localScale = {share(_scaleFactor, parentScale.x), share(_scaleFactor, parentScale.y), 1};
  rect.SetLocalEulerAngles({0, 0, 0});
  // At a factor of 2, a screen 1920 pixels wide gives 960 units.
  rect.sizeDelta = Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / _scaleFactor;
  rect.SetPosition({static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, 0});
}

void Canvas::OnEnable() { Slot<UISystem>().Add(*this); }

void Canvas::OnDisable() {
  if (UISystem* system = FindSlot<UISystem>()) system->Remove(*this);
}

}  // namespace engine
