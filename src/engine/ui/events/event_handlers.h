// The pointer events that a component may handle, one interface each, and how the event system delivers them: to
// the running components of one object that handle the event, or to the nearest such object up the tree.
#pragma once

#include <vector>

#include "engine/system/log.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Hears of a press on what may be dragged, before any movement; it may turn the drag threshold off.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

namespace events {

inline void Deliver(PointerEnterHandler& handler, PointerEventData& data) { handler.OnPointerEnter(data); }
inline void Deliver(PointerExitHandler& handler, PointerEventData& data) { handler.OnPointerExit(data); }
inline void Deliver(PointerDownHandler& handler, PointerEventData& data) { handler.OnPointerDown(data); }
inline void Deliver(PointerUpHandler& handler, PointerEventData& data) { handler.OnPointerUp(data); }
inline void Deliver(PointerClickHandler& handler, PointerEventData& data) { handler.OnPointerClick(data); }
inline void Deliver(InitializePotentialDragHandler& handler, PointerEventData& data) {
  handler.OnInitializePotentialDrag(data);
}
inline void Deliver(BeginDragHandler& handler, PointerEventData& data) { handler.OnBeginDrag(data); }
inline void Deliver(DragHandler& handler, PointerEventData& data) { handler.OnDrag(data); }
inline void Deliver(EndDragHandler& handler, PointerEventData& data) { handler.OnEndDrag(data); }
inline void Deliver(DropHandler& handler, PointerEventData& data) { handler.OnDrop(data); }
inline void Deliver(ScrollHandler& handler, PointerEventData& data) { handler.OnScroll(data); }

template <class Handler>
bool CanHandle(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (component->isRunning() && dynamic_cast<Handler*>(component.get())) return true;
  }
  return false;
}

// Sends the event to every running component of the object that handles it; a failing handler is logged. Answers
// whether any did.
template <class Handler>
bool Execute(SceneObject* object, PointerEventData& data) {
  if (!object || !object->IsAlive()) return false;
  bool handled = false;
  for (const auto& component : std::vector(object->components())) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (!handler || !component->isRunning()) continue;
    handled = true;
    Guarded([&] { Deliver(*handler, data); });
  }
  return handled;
}

// The object itself or the nearest above it that handles the event.
template <class Handler>
SceneObject* HandlerOf(SceneObject* object) {
  for (Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
    if (CanHandle<Handler>(at->sceneObject())) return &at->sceneObject();
  }
  return nullptr;
}

// Sends the event to `HandlerOf(object)` and answers that.
template <class Handler>
SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventData& data) {
  SceneObject* handler = HandlerOf<Handler>(object);
  Execute<Handler>(handler, data);
  return handler;
}

}  // namespace events
}  // namespace engine
