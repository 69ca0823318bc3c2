// A button that also fires `OnLongPressClick` once a press has been held for `longPressTriggerTime` seconds of game
// time, and then swallows the click that the release would make. Releasing or sliding off earlier is a plain press.
#pragma once

#include "base/callback.h"
#include "engine/ui/button.h"

namespace shell {

class UILongPressButton final : public engine::Button {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

  // Stops timing the current press.
  void CancelPress();

  base::Callback<void()> OnLongPressClick;
  float longPressTriggerTime = 1;  // Seconds.

 private:
  void Update() override;
  void OnDestroy() override;

  bool _duringPress = false;
  double _pressDuration = 0;  // Seconds held so far; a float sum of frame steps falls short of whole seconds.
  bool _isTriggerLongPress = false;
};

}  // namespace shell
