// The lists of running components that the frame walks, in the order in which they began to run.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Ticks {
 public:
  // A component that has not had its first frame waits for `StartNewcomers`.
  void Add(Component& component);

  // `mark` is what the component notes in place of its position.
  void Remove(Component& component, Tick tick, uint32_t mark);

  void StartNewcomers();
  void Run(Tick tick);

 private:
  // A removed component leaves a hole, so that a list can change while it is walked.
  struct List {
    std::vector<Component*> components;
    bool hasHoles = false;
  };

  void CloseHoles(Tick tick);

  std::array<List, 3> _lists;
  std::vector<Handle<Component>> _newcomers;
};

}  // namespace engine
