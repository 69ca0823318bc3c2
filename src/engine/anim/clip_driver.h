// The base of the components that play clips: while one runs, the frame's animation phase, after the updates and
// routines and before the late updates, moves it on by the frame's scaled time step. The drivers are kept in a slot.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class ClipDriver : public Component {
 public:
  // Moves the playing clip on by `seconds` and writes its values.
  virtual void Advance(float seconds) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class ClipDrivers {
 public:
  ClipDrivers();

  void Add(ClipDriver& driver);
  void Remove(ClipDriver& driver);

 private:
  void Run();

  std::vector<Handle<ClipDriver>> _drivers;
};

}  // namespace engine
