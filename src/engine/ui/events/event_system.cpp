/*
 * Gathers the hits of the running raycasters into one list, topmost first, and passes the frame's
 * work to the pointer module on its own object. Enabling and disabling register it with the
 * UISystem, which current() asks for the event system in use.
 */
#include "engine/ui/events/event_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/ui_system.h"

namespace engine {

EventSystem* EventSystem::current() {
  UISystem* system = FindSlot<UISystem>();
  return system ? system->currentEventSystem() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& data) const {
  std::vector<RaycastResult> hits;
  RaycastAll(data, hits);
  return hits;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& hits) const {
  hits.clear();
  const UISystem& system = Slot<UISystem>();
  system.RootCanvases(_canvases);
  const std::vector<Handle<GraphicRaycaster>>& raycasters = system.raycasters();
  for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
    for (const Handle<GraphicRaycaster>& raycaster : raycasters) {
      // A raycaster runs in the turn of its root canvas, so walking the canvases backwards puts
      // the hits of the last one first.
      if (raycaster && raycaster->isRunning() && Canvas::RootOf(raycaster->transform()) == *canvas) {
        raycaster->Raycast(data, hits);
      }
    }
  }
  // Numbered at the end, because the raycasters just append to a shared list.
  for (size_t index = 0; index < hits.size(); ++index) hits[index].index = static_cast<int>(index);
}

bool EventSystem::IsPointerOverSceneObject() const {
  const auto* module = sceneObject().GetComponent<PointerInputModule>();
  const PointerEventData* data = module ? module->GetPointerData(PointerEventData::kLeftButton) : nullptr;
  // Reads what the module last recorded and casts no new ray.
  return data && data->pointerEnter;
}

void EventSystem::Process() {
  auto* module = sceneObject().GetComponent<PointerInputModule>();
  if (module && module->isRunning()) module->Process();
}

void EventSystem::OnEnable() { Slot<UISystem>().Add(*this); }

void EventSystem::OnDisable() {
  if (UISystem* system = FindSlot<UISystem>()) system->Remove(*this);
}

}  // namespace engine
