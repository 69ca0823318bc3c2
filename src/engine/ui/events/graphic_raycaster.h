// Finds the graphics of its canvas under a point of the screen: those that are raycast targets, inside their
// rectangle and their masks, and not refused by a raycast filter or a transparency group.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/ui_system.h"

namespace engine {

class GraphicRaycaster final : public Component {
 public:
  // Appends the hits, the graphic drawn last first.
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& hits) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  mutable std::vector<DrawnGraphic> _drawn;  // Kept from one raycast to the next.
};

}  // namespace engine
