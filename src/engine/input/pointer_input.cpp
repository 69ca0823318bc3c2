/*
 * Forwards each question to the Mouse slot at the time of the call, so it keeps no state, and a
 * button number outside the mouse's range answers false.
 */
#include "engine/input/pointer_input.h"

#include "engine/input/mouse.h"
#include "engine/system/slots.h"

namespace engine {

Vector2 PointerInput::mousePosition() const { return Slot<Mouse>().position(); }

Vector2 PointerInput::mouseScrollDelta() const { return Slot<Mouse>().scrollDelta(); }

bool PointerInput::GetMouseButton(int button) const { return Slot<Mouse>().IsHeld(button); }

bool PointerInput::GetMouseButtonDown(int button) const { return Slot<Mouse>().WentDown(button); }

bool PointerInput::GetMouseButtonUp(int button) const { return Slot<Mouse>().WentUp(button); }

}  // namespace engine
