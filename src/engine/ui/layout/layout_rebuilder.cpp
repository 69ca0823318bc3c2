#include "engine/ui/layout/layout_rebuilder.h"

#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

// The walks run in every frame and make no allocation. They go by index: a layout adds or takes away no child and no
// component, and an index stays good even if one did.
template <class T, class Call>
void ForEachRunning(const Transform& rect, Call call) {
  const std::vector<std::shared_ptr<Component>>& components = rect.sceneObject().components();
  for (size_t index = 0; index < components.size(); ++index) {
    Component* component = components[index].get();
    if (auto* match = ComponentCast<T>(component); match && component->isRunning()) call(*match);
  }
}

void Gather(Transform& rect, int axis) {
  if (!rect.sceneObject().activeInHierarchy()) return;
  for (size_t index = 0; index < rect.children().size(); ++index) Gather(*rect.children()[index], axis);
  ForEachRunning<LayoutInput>(rect, [axis](LayoutInput& input) {
    axis == 0 ? input.CalculateLayoutInputHorizontal() : input.CalculateLayoutInputVertical();
  });
}

void Control(Transform& rect, int axis) {
  if (!rect.sceneObject().activeInHierarchy()) return;
  for (const bool ownRect : {true, false}) {
    ForEachRunning<LayoutController>(rect, [axis, ownRect](LayoutController& controller) {
      if (controller.controlsOwnRect() != ownRect) return;
      axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    });
  }
  for (size_t index = 0; index < rect.children().size(); ++index) Control(*rect.children()[index], axis);
}

}  // namespace

void LayoutRebuilder::Rebuild(Transform& root) {
  for (const int axis : {0, 1}) {
    Gather(root, axis);
    Control(root, axis);
  }
}

}  // namespace engine
