/*
 * Registers the static type Engine.Input, whose properties and methods read the pointer through a
 * PointerInput. Values are fetched on each access, so a script sees the state of the frame in
 * which it asks.
 */
#include "engine/types.h"

#include "engine/input/mouse.h"
#include "engine/input/pointer_input.h"
#include "engine/system/slots.h"
#include "reflect/describe.h"

namespace engine {

void DescribeInput(reflect::Registry& types) {
  // Static, so the lambdas can use it without a capture and it outlives this call. It is the base
  // class itself, so a subclass installed for the UI does not change these answers.
  static const PointerInput device;
  types.Static("Engine.Input")
      .Doc("The device's pointer, in screen pixels from the bottom left corner. Button 0 is the left one.")
      .StaticProperty("mousePresent", [] { return device.mousePresent(); })
      .StaticProperty("mousePosition", [] { return device.mousePosition(); })
      .StaticProperty("mouseScrollDelta", [] { return device.mouseScrollDelta(); })
      .Doc("What the wheel turned in this frame.")
      .StaticProperty("touchCount", [] { return device.touchCount(); })
      .StaticMethod(
          "GetMouseButton", [](int button) { return device.GetMouseButton(button); }, "button")
      .StaticMethod(
          "GetMouseButtonDown", [](int button) { return device.GetMouseButtonDown(button); }, "button")
      .Doc("Whether it went down in this frame.")
      .StaticMethod(
          "GetMouseButtonUp", [](int button) { return device.GetMouseButtonUp(button); }, "button")
      .Doc("Whether it went up in this frame.");
}

}  // namespace engine
