#include "reflect/describe.h"
#include "shell/types.h"
#include "shell/ui/drag_drop_trigger.h"
#include "shell/ui/long_press_button.h"

namespace shell {

void DescribeInput(reflect::Registry& types) {
  types.Component<DragDropTrigger>("Pavex.UI.DragDropTrigger")
      .Doc("Passes drag and drop, and enter and exit during a drag, to script functions.")
      .Field("OnPointerEnterHandler", &DragDropTrigger::OnPointerEnterHandler)
      .Field("OnPointerExitHandler", &DragDropTrigger::OnPointerExitHandler)
      .Field("OnBeginDragHandler", &DragDropTrigger::OnBeginDragHandler)
      .Field("OnDragHandler", &DragDropTrigger::OnDragHandler)
      .Field("OnEndDragHandler", &DragDropTrigger::OnEndDragHandler)
      .Field("OnDropHandler", &DragDropTrigger::OnDropHandler)
      .Method("OnBeginDrag", &DragDropTrigger::OnBeginDrag, "eventData")
      .Method("OnDrag", &DragDropTrigger::OnDrag, "eventData")
      .Method("OnEndDrag", &DragDropTrigger::OnEndDrag, "eventData")
      .Method("OnDrop", &DragDropTrigger::OnDrop, "eventData")
      .Method("OnPointerEnter", &DragDropTrigger::OnPointerEnter, "eventData")
      .Method("OnPointerExit", &DragDropTrigger::OnPointerExit, "eventData");

  types.Component<UILongPressButton, engine::Button>("Pavex.UI.UILongPressButton")
      .Doc("A button that also fires after a long hold, and then makes no click.")
      .Field("OnLongPressClick", &UILongPressButton::OnLongPressClick)
      .Field("longPressTriggerTime", &UILongPressButton::longPressTriggerTime)
      .Doc("Seconds of game time.")
      .Method("OnPointerDown", &UILongPressButton::OnPointerDown, "eventData")
      .Method("OnPointerUp", &UILongPressButton::OnPointerUp, "eventData")
      .Method("OnPointerExit", &UILongPressButton::OnPointerExit, "eventData")
      .Method("OnPointerClick", &UILongPressButton::OnPointerClick, "eventData");
}

}  // namespace shell
