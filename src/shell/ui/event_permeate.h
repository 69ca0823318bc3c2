// On a tutorial overlay with a `NewGuide`: a press, release or click inside the spotlight also reaches every object
// beneath the pointer, so the control under the hole works although the overlay caught the pointer. Outside the
// spotlight the overlay swallows them.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/event_handlers.h"

namespace shell {

class EventPermeate final : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::PointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

 private:
  template <class Handler>
  void PassThrough(engine::PointerEventData& data);
};

}  // namespace shell
