// The start of the shell. `GameLaunch`, in the first scene, starts the managers a group a frame, shows the launch
// screen and hands over to the update check, which ends by starting Lua. `Relaunch`, which Lua adds to run the update
// and the Lua start again, repeats only the check. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class SceneObject;
}

namespace shell {

class GameLaunch final : public engine::Component {
 public:
  // When this launch began, in UTC, as "MMdd_HHmmss"; empty before.
  static std::string LAUNCH_TS();
  static void SetLAUNCH_TS(const std::string& stamp);
  static void StampLaunch();

  // Places the launch screen's template under "UIRoot/Layers/LaunchLayer" and starts its controller. Without a
  // template, or without the layer, which is logged, the launch goes on without a screen.
  static void OnLaunchUILoaded(std::shared_ptr<engine::SceneObject> launchTemplate);

  // At most 3100 MB of memory take the first quality level whose name holds "lowMomery".
  static void ApplyLowMemoryQuality();

 private:
  void OnFirstFrame() override;
  engine::Routine Launch();
};

class Relaunch final : public engine::Component {
 private:
  void OnFirstFrame() override;
  engine::Routine Run();
};

}  // namespace shell
