/*
 * Times a press frame by frame and lets the outcome decide about the click that follows.
 * OnPointerDown starts the timing, Update fires the callback, and OnPointerClick then drops the
 * click.
 */
#include "shell/ui/long_press_button.h"

#include "engine/system/time.h"

namespace shell {

void UILongPressButton::OnPointerDown(engine::PointerEventData& data) {
  Button::OnPointerDown(data);
  _pressDuration = 0;
  _isTriggerLongPress = false;
  _duringPress = true;
}

void UILongPressButton::OnPointerUp(engine::PointerEventData& data) {
  Button::OnPointerUp(data);
  CancelPress();
}

void UILongPressButton::OnPointerExit(engine::PointerEventData& data) {
  Button::OnPointerExit(data);
  CancelPress();
}

void UILongPressButton::OnPointerClick(engine::PointerEventData& data) {
  if (!_isTriggerLongPress) {
    Button::OnPointerClick(data);
    return;
  }
  CancelPress();
  _isTriggerLongPress = false;
}

// Leaves _isTriggerLongPress alone, since OnPointerUp calls this and the click that follows still
// has to see it.
void UILongPressButton::CancelPress() {
  _pressDuration = 0;
  _duringPress = false;
}

void UILongPressButton::Update() {
  if (!_duringPress) return;
  _pressDuration += engine::Time::deltaTime();
  if (_pressDuration < longPressTriggerTime) return;
  // Cleared so that a press fires once, however long it lasts.
  _duringPress = false;
  _isTriggerLongPress = true;
  OnLongPressClick();
}

void UILongPressButton::OnDestroy() {
  Button::OnDestroy();
  OnLongPressClick = nullptr;
}

}  // namespace shell
