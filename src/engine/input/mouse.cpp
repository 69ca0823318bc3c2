/*
 * Holds the pointer's state and stamps each button change and scroll with the current frame, so
 * old news expires by comparison instead of a reset.
 */
#include "engine/input/mouse.h"

#include "engine/system/time.h"

namespace engine {

void Mouse::SetButton(int button, bool pressed) {
  if (button < 0 || button >= kButtons) return;
  Button& state = _buttons[button];
  if (state.held == pressed) return;
  state.held = pressed;
  (pressed ? state.downFrame : state.upFrame) = Time::frameCount();
}

void Mouse::Scroll(Vector2 delta) {
  // The first scroll of a frame drops the older sum: steps of 1 and 1 in frame 7 give 2, and a
  // step of 1 in frame 8 gives 1.
  if (_scrollFrame != Time::frameCount()) _scroll = {0, 0};
  _scroll += delta;
  _scrollFrame = Time::frameCount();
}

bool Mouse::IsHeld(int button) const {
  const Button* state = Find(button);
  return state && state->held;
}

bool Mouse::WentDown(int button) const {
  const Button* state = Find(button);
  return state && state->downFrame == Time::frameCount();
}

bool Mouse::WentUp(int button) const {
  const Button* state = Find(button);
  return state && state->upFrame == Time::frameCount();
}

Vector2 Mouse::scrollDelta() const { return _scrollFrame == Time::frameCount() ? _scroll : Vector2(0, 0); }

// Null outside 0 to 2, which the three queries turn into false.
const Mouse::Button* Mouse::Find(int button) const {
  return button >= 0 && button < kButtons ? &_buttons[button] : nullptr;
}

}  // namespace engine
