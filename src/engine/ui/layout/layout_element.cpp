/*
 * Answers what size an object wants by polling its running components, and turns sizes and insets
 * into the anchor-relative fields of a transform. Groups and fitters measure and write through
 * these functions, so they share one rule for priorities and edges.
 */
#include "engine/ui/layout/layout_element.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine::layout {
namespace {

// A negative answer is passed over whatever its priority, so an element that leaves a size at -1
// lets lower priorities through. On equal priority the larger answer wins: 80 and 120 give 120.
float Property(const Transform& rect, float (LayoutInput::*property)() const, float fallback) {
  int best = INT32_MIN;
  float value = fallback;
  for (const auto& component : rect.sceneObject().components()) {
    const auto* input = dynamic_cast<const LayoutInput*>(component.get());
    if (!input || !component->isRunning()) continue;
    const int priority = input->layoutPriority();
    const float answer = (input->*property)();
    if (answer < 0 || priority < best) continue;
    value = priority > best ? answer : std::max(value, answer);
    best = priority;
  }
  return value;
}

}  // namespace

float MinSize(const Transform& rect, int axis) {
  return Property(rect, axis == 0 ? &LayoutInput::minWidth : &LayoutInput::minHeight, 0);
}

float PreferredSize(const Transform& rect, int axis) {
  return std::max(MinSize(rect, axis),
                  Property(rect, axis == 0 ? &LayoutInput::preferredWidth : &LayoutInput::preferredHeight, 0));
}

float FlexibleSize(const Transform& rect, int axis) {
  return Property(rect, axis == 0 ? &LayoutInput::flexibleWidth : &LayoutInput::flexibleHeight, 0);
}

bool IsIgnored(const Transform& rect) {
  const auto* element = rect.sceneObject().GetComponent<LayoutElement>();
  return element && element->isRunning() && element->ignoreLayout;
}

void SetInsetAndSize(Transform& rect, int axis, float inset, float size) {
  // Must precede the inset, which reads the size back.
  rect.sizeDelta[axis] = size;
  SetInset(rect, axis, inset);
}

void SetInset(Transform& rect, int axis, float inset) {
  // Along x the inset is from the left edge; along y from the top one.
  const float edge = axis == 0 ? 0.0F : 1.0F;
  rect.anchorMin[axis] = rect.anchorMax[axis] = edge;
  const float size = rect.sizeDelta[axis];
  // Positions the pivot, with y pointing up: inset 10, size 40 and pivot 0.5 give 30 along x and
  // -30 along y.
  rect.anchoredPosition[axis] = axis == 0 ? inset + size * rect.pivot[axis] : -inset - size * (1 - rect.pivot[axis]);
}

void SetSizeWithCurrentAnchors(Transform& rect, int axis, float size) {
  const float parent = rect.parent() ? rect.parent()->size()[axis] : 0;
  // Stretched anchors already contribute part of the parent: for a size of 200 across a parent of
  // 300, the delta is -100.
  rect.sizeDelta[axis] = size - parent * (rect.anchorMax[axis] - rect.anchorMin[axis]);
}

}  // namespace engine::layout
