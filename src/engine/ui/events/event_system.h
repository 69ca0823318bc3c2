// The UI's event system: each frame, in the input phase, the pointer module of the current event system turns the
// pointer's state into events for the objects that its raycasts hit. The current one is the latest enabled.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class Canvas;

class EventSystem final : public Component {
 public:
  static EventSystem* current();

  // Every hit of every raycaster, the topmost first: canvases by their drawing order, and within one canvas the
  // graphics drawn last first.
  std::vector<RaycastResult> RaycastAll(const PointerEventData& data) const;
  // The same into a list that the caller keeps, so that a frame need not allocate one.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& hits) const;

  // Whether the left mouse button's pointer is over anything that a raycast hits.
  bool IsPointerOverSceneObject() const;

  void Process();

  int pixelDragThreshold = 10;  // Pixels that a press must move before it becomes a drag.
  bool sendNavigationEvents = true;

 private:
  void OnEnable() override;
  void OnDisable() override;

  mutable std::vector<Canvas*> _canvases;  // Kept from one raycast to the next.
};

}  // namespace engine
