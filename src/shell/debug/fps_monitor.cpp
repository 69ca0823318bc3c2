#include "shell/debug/fps_monitor.h"

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/system/device.h"
#include "engine/system/time.h"

namespace shell {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

void FpsMonitor::EnableMonitor() {
  SetEnabled(true);
  _sampleStart = -1;
}

void FpsMonitor::DisableMonitor() { SetEnabled(false); }

void FpsMonitor::SetExtraInfo(std::string text) {
  _extraInfo = std::move(text);
  Show();
}

void FpsMonitor::Update() {
  const double now = engine::Time::realtimeSinceStartup();
  if (_sampleStart < 0) _sampleStart = now;
  ++_frames;
  if (now - _sampleStart < updateInterval) return;
  fps = static_cast<float>(_frames / (now - _sampleStart));
  _frames = 0;
  _sampleStart = now;
  Show();
}

void FpsMonitor::Show() {
  if (!label) return;
  const double memory = static_cast<double>(engine::UsedHeapBytes()) / kBytesPerMegabyte;
  label->text = base::Format("FPS {0:f1}  MEM {1:f1} MB", fps, memory);
  if (!_extraInfo.empty()) label->text += "\n" + _extraInfo;
}

}  // namespace shell
