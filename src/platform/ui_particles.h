// The UI-particle package, as far as the shell uses it: emptying every system of its live particles. Main thread only.
#pragma once

namespace platform {

class UiParticles {
 public:
  virtual ~UiParticles() = default;

  virtual void ClearActiveParticles() = 0;
};

}  // namespace platform
