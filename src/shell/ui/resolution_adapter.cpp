#include "shell/ui/resolution_adapter.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "reflect/json.h"
#include "shell/ui/android_window_monitor.h"

namespace shell {
namespace {

bool IsOpened(const std::string& foldState) { return foldState == "flat" || foldState == "halfOpened"; }

}  // namespace

void ResolutionAdapter::ResetResolution() {
  if (!_scaler) _scaler = sceneObject().GetComponent<engine::CanvasScaler>();
  if (!_scaler) return;
  const engine::Rect safeArea = engine::Slot<engine::Screen>().safeArea;
  _originDeviceWidth = safeArea.width;
  _originDeviceHeight = safeArea.height;
  if (_originDeviceWidth <= 0 || _originDeviceHeight <= 0) return;

  _scaler->referenceResolution = {StandardWidth, StandardHeight};
  const float aspect = _originDeviceWidth / _originDeviceHeight;
  _scaleCoef = aspect / StandardAspect;
  // A device relatively wider than the reference keeps its full height on screen, a taller one its full width.
  const float match = aspect > StandardAspect ? 1.0F : 0.0F;
  _scaler->matchWidthOrHeight = match;
  engine::Log::Info(base::Format(
      "@halvane Screen ResetResolution origin_width={0}, origin_height={1}, device_aspect={2}, standard_aspect={3}, "
      "scale={4}, match={5}",
      _originDeviceWidth, _originDeviceHeight, aspect, StandardAspect, _scaleCoef, match));
}

void ResolutionAdapter::ResetMatchRatio() {
  _scaler = sceneObject().GetComponent<engine::CanvasScaler>();
  ResetResolution();
}

bool ResolutionAdapter::IsLandscape() {
  const engine::Screen& screen = engine::Slot<engine::Screen>();
  return screen.width > screen.height;
}

void ResolutionAdapter::OnFirstFrame() {
  _scaler = sceneObject().GetComponent<engine::CanvasScaler>();
  ResetResolution();
}

void ResolutionAdapter::OnEnable() {
  if (!_displayListener) {
    _displayListener =
        AndroidWindowMonitor::DisplayChanged().Add([this](const std::string& json) { OnDisplayChanged(json); });
  }
  if (!_windowMonitor) _windowMonitor = AndroidWindowMonitor::StartMonitoring("NativeMsgRx");
}

void ResolutionAdapter::OnDisable() {
  if (_displayListener) AndroidWindowMonitor::DisplayChanged().Remove(std::exchange(_displayListener, nullptr));
  if (_windowMonitor) std::exchange(_windowMonitor, nullptr)->StopMonitoring();
}

void ResolutionAdapter::OnDisplayChanged(const std::string& json) {
  if (json.empty()) return;
  reflect::Json event;
  try {
    event = reflect::ParseJson(json);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("[FoldWindow] ResolutionAdapter ignored invalid display json. ") + error.what());
    return;
  }
  if (!event.is_object()) return;
  const auto text = [&](const char* key) {
    const auto found = event.find(key);
    return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const auto initial = event.find("initial");
  if (text("eventType") != "foldState" || (initial != event.end() && initial->is_boolean() && initial->get<bool>())) {
    return;
  }
  if (IsOpened(text("previousFoldState")) != IsOpened(text("foldState"))) ResetResolution();
}

}  // namespace shell
