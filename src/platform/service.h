// How the shell finds the device: each interface of this folder is provided once, by whoever wires the player up.
#pragma once

#include <memory>
#include <typeinfo>

#include "base/error.h"
#include "engine/system/slots.h"

namespace platform {

template <class Interface>
struct Provided {
  std::shared_ptr<Interface> implementation;
};

template <class Interface>
void Provide(std::shared_ptr<Interface> implementation) {
  engine::Slot<Provided<Interface>>().implementation = std::move(implementation);
}

// Throws when the device has not provided it.
template <class Interface>
Interface& Service() {
  const auto* provided = engine::FindSlot<Provided<Interface>>();
  if (!provided || !provided->implementation) {
    throw base::Error(std::string("the device provides no ") + typeid(Interface).name());
  }
  return *provided->implementation;
}

}  // namespace platform
