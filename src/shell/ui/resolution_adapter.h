// Lays the game's portrait screens, made for 720 x 1465 units, onto the device: it sets its canvas scaler's
// reference resolution, and matches the height on a device relatively wider than that and the width otherwise, from
// the safe area. It adapts again whenever a foldable phone is opened or closed.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_scaler.h"

namespace shell {

class AndroidWindowMonitor;

class ResolutionAdapter final : public engine::Component {
 public:
  static constexpr float StandardWidth = 720.0F;
  static constexpr float StandardHeight = 1465.0F;
  static constexpr bool PortraitMode = true;
  static constexpr float StandardAspect = 0.49146757F;  // Width over height.

  void ResetResolution();
  void ResetMatchRatio();
  float GetDeviceWidth() const { return _originDeviceWidth; }
  float GetDeviceHeight() const { return _originDeviceHeight; }
  float GetDeviceScaleCoef() const { return _scaleCoef; }
  bool IsFixScalerMatch() const { return false; }
  static bool IsLandscape();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDisplayChanged(const std::string& json);

  float _originDeviceWidth = 0;  // Pixels of the safe area at the last adaptation.
  float _originDeviceHeight = 0;
  engine::Handle<engine::CanvasScaler> _scaler;
  float _scaleCoef = 1;
  AndroidWindowMonitor* _windowMonitor = nullptr;
  base::Event<const std::string&>::Listener _displayListener;
};

}  // namespace shell
