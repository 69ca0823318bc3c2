// Hands the engine's per-frame, late and fixed-step ticks to the Lua globals "Update", "LateUpdate" and
// "FixedUpdate", as they were when it was last bound. A tick whose function fails is reported to the scripts' error
// handler and tried again on the next tick. Main thread only.
#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"

namespace engine::lua {
class Environment;
}

namespace shell {

class LuaSideUpdater final : public engine::Component {
 public:
  void OnInit(engine::lua::Environment& env) { Restart(env); }

  // Reads the three globals; one that is absent leaves its callback empty.
  void Restart(engine::lua::Environment& env);
  void OnDispose();

  base::Callback<void(float deltaTime, float unscaledDeltaTime)> luaSideUpdate;
  base::Callback<void()> luaSideLateUpdate;
  base::Callback<void(float fixedDeltaTime)> luaSideFixedUpdate;

 private:
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override { OnDispose(); }
};

}  // namespace shell
