// Hands the UI's drag and drop events of its object to script functions: begin-drag, drag, end-drag and drop, and
// the pointer entering or leaving while something is dragged. Plain hovering is not passed on.
#pragma once

#include "base/callback.h"
#include "engine/ui/events/event_handlers.h"

namespace shell {

class DragDropTrigger final : public engine::Component,
                              public engine::PointerEnterHandler,
                              public engine::PointerExitHandler,
                              public engine::BeginDragHandler,
                              public engine::DragHandler,
                              public engine::EndDragHandler,
                              public engine::DropHandler {
 public:
  using Handler = base::Callback<void(engine::PointerEventData&)>;

  void OnBeginDrag(engine::PointerEventData& data) override { OnBeginDragHandler(data); }
  void OnDrag(engine::PointerEventData& data) override { OnDragHandler(data); }
  void OnEndDrag(engine::PointerEventData& data) override { OnEndDragHandler(data); }
  void OnDrop(engine::PointerEventData& data) override { OnDropHandler(data); }
  void OnPointerEnter(engine::PointerEventData& data) override {
    if (data.dragging) OnPointerEnterHandler(data);
  }
  void OnPointerExit(engine::PointerEventData& data) override {
    if (data.dragging) OnPointerExitHandler(data);
  }

  Handler OnPointerEnterHandler;
  Handler OnPointerExitHandler;
  Handler OnBeginDragHandler;
  Handler OnDragHandler;
  Handler OnEndDragHandler;
  Handler OnDropHandler;
};

}  // namespace shell
