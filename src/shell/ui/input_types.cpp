/*
 * Registers four UI components with the reflection registry, giving the type names, member names,
 * argument names and doc texts under which they are known there. One function does it all, with
 * one chain of calls per component; it handles no input itself and keeps no state of its own.
 */
#include "reflect/describe.h"
#include "shell/types.h"
#include "shell/ui/device_input.h"
#include "shell/ui/drag_drop_trigger.h"
#include "shell/ui/long_press_button.h"
#include "shell/ui/resolution_adapter.h"

namespace shell {

// Each Doc text belongs to the entry directly before it, or to the component when it follows
// Component. A new member therefore goes after the previous one's Doc: put between
// longPressTriggerTime and its text, it would take over the note about seconds. The quoted names
// are independent of the C++ ones, so renaming a member in C++ does not rename it for scripts.
void DescribeInput(reflect::Registry& types) {
  // The mouse and touch entries go through lambdas that take a const instance, so reading them can
  // only call const getters. The Pointer entries are registered as static and are asked on the
  // type, whereas IsControlling, Position and IsPressed are bound as fields.
  types.Component<DeviceInput>("Pavex.UI.DeviceInput")
      .Doc("Keyboard and gamepad buttons for scripts, and a pointer that the gamepad drives; on the event system.")
      .StaticMethod("Initialize", &DeviceInput::Initialize, "eventSystemObject")
      .Doc("Adds it to the object, or enables it there again.")
      .StaticMethod("Shutdown", &DeviceInput::Shutdown)
      .Doc("Cancels what is held, tells the subscribers, drops them and disables the instance.")
      .Field("ButtonChanged", &DeviceInput::ButtonChanged)
      .Doc("Functions of (device, control, phase).")
      .StaticProperty("PointerPosition", &DeviceInput::PointerPosition)
      .StaticProperty("PointerDownThisFrame", &DeviceInput::PointerDownThisFrame)
      .StaticProperty("PointerPressed", &DeviceInput::PointerPressed)
      .StaticProperty("PointerUpThisFrame", &DeviceInput::PointerUpThisFrame)
      .StaticProperty("PointerCancelledThisFrame", &DeviceInput::PointerCancelledThisFrame)
      .Property("mousePresent", [](const DeviceInput& self) { return self.mousePresent(); })
      .Property("mousePosition", [](const DeviceInput& self) { return self.mousePosition(); })
      .Property("mouseScrollDelta", [](const DeviceInput& self) { return self.mouseScrollDelta(); })
      .Property("touchCount", [](const DeviceInput& self) { return self.touchCount(); })
      .Method(
          "GetMouseButton", [](const DeviceInput& self, int button) { return self.GetMouseButton(button); }, "button")
      .Method(
          "GetMouseButtonDown", [](const DeviceInput& self, int button) { return self.GetMouseButtonDown(button); },
          "button")
      .Method(
          "GetMouseButtonUp", [](const DeviceInput& self, int button) { return self.GetMouseButtonUp(button); },
          "button")
      .Field("IsControlling", &DeviceInput::IsControlling)
      .Field("Position", &DeviceInput::Position)
      .Field("IsPressed", &DeviceInput::IsPressed);

  // IsLandscape is static and needs no instance. The width and height getters need one and, by
  // their text, answer for the last adaptation, not for the present moment.
  types.Component<ResolutionAdapter>("Pavex.ResolutionAdapter")
      .Doc("Fits the 720 x 1465 screens to the safe area through the canvas scaler, again on each fold.")
      .Method("ResetResolution", &ResolutionAdapter::ResetResolution)
      .Method("ResetMatchRatio", &ResolutionAdapter::ResetMatchRatio)
      .Doc("Takes the canvas scaler anew, then adapts.")
      .Method("GetDeviceWidth", &ResolutionAdapter::GetDeviceWidth)
      .Doc("Safe-area pixels at the last adaptation.")
      .Method("GetDeviceHeight", &ResolutionAdapter::GetDeviceHeight)
      .Method("GetDeviceScaleCoef", &ResolutionAdapter::GetDeviceScaleCoef)
      .Doc("The device's aspect over the reference's.")
      .Method("IsFixScalerMatch", &ResolutionAdapter::IsFixScalerMatch)
      .StaticMethod("IsLandscape", &ResolutionAdapter::IsLandscape);

  // Each of the six events has two entries: a field ending in Handler that holds the script's
  // function, and a method without that ending that takes the event data. A further event needs
  // both.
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

  // The second template argument names engine::Button as the base, which the three registrations
  // above do without. The pointer methods are this class's overrides, so calling them from a
  // script drives the long-press state too: OnPointerDown restarts the timing. CancelPress is not
  // registered.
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
