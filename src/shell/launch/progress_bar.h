// The launch screen's bar: a filled image that runs up towards the value it is given at `speed`, reports each step to
// the launch screen, and says when it has reached the end. A lower value takes effect at once. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace shell {

using engine::Handle;

class UIProgressBar final : public engine::Component {
 public:
  // Empty, with nothing to move.
  void ResetValue();
  // Limited to 0 to 1.
  void SetValue(float value);
  // Raises the target by 0.05, within 0 to 1.
  void testValue();

  engine::Image* slider() const { return _slider.get(); }
  float targetValue() const { return _targetValue; }
  bool needChange() const { return _needChange; }

  float speed = 0.3F;  // Fill per second.
  std::vector<Handle<engine::SceneObject>> instanceList;

 private:
  void OnCreate() override;
  void OnEnable() override { ResetValue(); }
  void Update() override;

  // The image's fill; a bar without an image keeps its own.
  float Fill() const { return _slider ? _slider->fillAmount : _fill; }
  void SetFill(float fill);

  Handle<engine::Image> _slider;
  float _fill = 0;
  float _targetValue = 0;
  bool _needChange = false;
};

}  // namespace shell
