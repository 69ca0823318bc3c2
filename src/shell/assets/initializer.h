// The scene bootstrap of the second way of updating: it hands its settings to the asset manager and asks it to start.
// That start does nothing in this shell, so the scene it would load next is never loaded. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/assets/assets.h"

namespace shell {

class Initializer final : public engine::Component {
 public:
  bool splash = false;
  bool loggable = false;
  VerifyBy verifyBy = VerifyBy::CRC;
  std::string downloadURL;
  bool development = false;
  bool dontDestroyOnLoad = true;
  std::string launchScene;
  std::vector<std::string> searchPaths;
  std::vector<std::string> patches4Init;
  bool updateAll = false;

 private:
  void OnFirstFrame() override;
  void Update() override { Assets::settings().loggable = loggable; }
};

}  // namespace shell
