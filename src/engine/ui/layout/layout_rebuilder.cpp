#include "engine/ui/layout/layout_rebuilder.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Running(const Transform& rect) {
  std::vector<T*> found;
  for (const auto& component : rect.sceneObject().components()) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->isRunning()) found.push_back(match);
  }
  return found;
}

void Gather(Transform& rect, int axis) {
  if (!rect.sceneObject().activeInHierarchy()) return;
  for (Transform* child : std::vector(rect.children())) Gather(*child, axis);
  for (LayoutInput* input : Running<LayoutInput>(rect)) {
    axis == 0 ? input->CalculateLayoutInputHorizontal() : input->CalculateLayoutInputVertical();
  }
}

void Control(Transform& rect, int axis) {
  if (!rect.sceneObject().activeInHierarchy()) return;
  std::vector<LayoutController*> controllers = Running<LayoutController>(rect);
  std::ranges::stable_partition(controllers, &LayoutController::controlsOwnRect);
  for (LayoutController* controller : controllers) {
    axis == 0 ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
  }
  for (Transform* child : std::vector(rect.children())) Control(*child, axis);
}

}  // namespace

void LayoutRebuilder::Rebuild(Transform& root) {
  for (const int axis : {0, 1}) {
    Gather(root, axis);
    Control(root, axis);
  }
}

}  // namespace engine
