/*
 * Passes a press, release or click on this overlay to the objects under the pointer, as long as
 * the guide on the same object reports the pointer in range. Not just the topmost hit but each
 * eligible one receives the event.
 */
#include "shell/ui/event_permeate.h"

#include "engine/ui/events/event_system.h"
#include "shell/ui/new_guide.h"

namespace shell {

void EventPermeate::OnPointerDown(engine::PointerEventData& data) { PassThrough<engine::PointerDownHandler>(data); }

void EventPermeate::OnPointerUp(engine::PointerEventData& data) { PassThrough<engine::PointerUpHandler>(data); }

void EventPermeate::OnPointerClick(engine::PointerEventData& data) { PassThrough<engine::PointerClickHandler>(data); }

template <class Handler>
void EventPermeate::PassThrough(engine::PointerEventData& data) {
  const auto* guide = sceneObject().GetComponent<NewGuide>();
  const engine::EventSystem* system = engine::EventSystem::current();
  if (!guide || !system || !guide->DetectionRange()) return;
  // Each overlay hears the pointer itself; passing to another one would hand the event on twice.
  for (const engine::RaycastResult& hit : system->RaycastAll(data)) {
    // Looked up afresh for each hit, since a handler run for an earlier one may have destroyed
    // this object.
    engine::SceneObject* object = hit.sceneObject.get();
    if (!object || !object->IsAlive() || object->GetComponent<EventPermeate>()) continue;
    engine::events::Execute<Handler>(object, data);
  }
}

}  // namespace shell
