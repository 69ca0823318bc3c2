// An event that is an object of its own, so that a method can hand it out: scripts `Add` and `Remove` functions on it.
#pragma once

#include "base/event.h"
#include "reflect/object.h"

namespace engine {

class Signal final : public reflect::Object {
 public:
  base::Event<> event;
};

}  // namespace engine
