// The frame-rate overlay: frames per second and the memory in use, sampled twice a second of real time, and an extra
// line that its owner may set. It sits on the root of the template "FpsMonitor/FPSManager". Main thread only.
#pragma once

#include <string>

#include "engine/ui/text/text.h"

namespace shell {

using engine::Handle;

class FpsMonitor final : public engine::Component {
 public:
  void EnableMonitor();
  void DisableMonitor();
  void SetExtraInfo(std::string text);
  const std::string& extraInfo() const { return _extraInfo; }

  Handle<engine::Text> label;
  float updateInterval = 0.5F;  // Seconds of real time.
  float fps = 0;

 private:
  void Update() override;
  void Show();

  std::string _extraInfo;
  double _sampleStart = -1;
  int _frames = 0;
};

}  // namespace shell
