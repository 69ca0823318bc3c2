/*
 * Moves the fill towards the clamped target in Update, which stays idle while no change is
 * pending; SetValue therefore has to raise the flag along with the target.
 */
#include "shell/launch/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/system/time.h"
#include "shell/launch/launch_ui.h"

namespace shell {

void UIProgressBar::OnCreate() { _slider = sceneObject().GetComponent<engine::Image>(); }

void UIProgressBar::ResetValue() {
  SetFill(0);
  _targetValue = 0;
  _needChange = false;
}

void UIProgressBar::SetValue(float value) {
  _targetValue = std::clamp(value, 0.0F, 1.0F);
  _needChange = true;
}

void UIProgressBar::testValue() { SetValue(_targetValue + 0.05F); }

void UIProgressBar::SetFill(float fill) {
  _fill = fill;
  if (_slider) _slider->fillAmount = fill;
}

void UIProgressBar::Update() {
  if (!_needChange) return;
  const float fill = Fill();
  if (fill < _targetValue) {
    // At a speed of 0.3, a frame of 0.1 s adds 0.03. The minimum stops the last step on the
    // target, and the next Update ends the run.
    SetFill(std::min(fill + speed * engine::Time::deltaTime(), _targetValue));
    LaunchUI::Instance().UpdateTextProgress(Fill());
    return;
  }
  SetFill(_targetValue);
  _needChange = false;
  if (std::abs(_targetValue - 1) < 1e-6F) {
    LaunchUI::Instance().SetLoadingDone();
    LaunchUI::Instance().UpdateTextProgress(Fill());
  }
}

}  // namespace shell
