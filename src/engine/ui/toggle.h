// A control that is on or off: a click flips it, and its check mark graphic shows only while it is on.
#pragma once

#include "engine/ui/button.h"

namespace engine {

class Toggle final : public Selectable, public PointerClickHandler {
 public:
  bool isOn() const { return _isOn; }
  // Listeners hear a change, and only a change.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& data) override;

  Handle<Graphic> graphic;  // The check mark.
  base::Event<bool> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowMark() const;

  bool _isOn = true;
};

}  // namespace engine
