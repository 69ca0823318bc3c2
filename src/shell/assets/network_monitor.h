// Watches whether the network can be reached and calls back when that changes, sampled twice a second of game time
// while the app is not paused. It lives on its own persistent object "NetworkMonitor". Main thread only.
#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/system/device.h"

namespace shell {

class NetworkMonitor final : public engine::Component {
 public:
  static NetworkMonitor& Instance();

  base::Callback<void(engine::NetworkReachability)> onReachabilityChanged;
  engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  float sampleTime = 0.5F;  // Seconds.

 private:
  void OnFirstFrame() override;
  void Update() override;
  void OnPause(bool paused) override { _paused = paused; }

  double _time = 0;
  bool _paused = false;
};

}  // namespace shell
