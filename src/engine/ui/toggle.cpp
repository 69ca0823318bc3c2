/*
 * Both setters store the state, then switch the check mark; SetIsOn raises the event last, so
 * listeners already see the new state.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowMark();
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerButton::Left && isRunning() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark();
}

void Toggle::ShowMark() const {
  // A toggle may have no graphic.
  if (graphic) graphic->SetEnabled(_isOn);
}

}  // namespace engine
