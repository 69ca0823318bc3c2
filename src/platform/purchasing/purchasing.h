// The entry of the purchasing package: it configures the store modules, connects the first store they register, asks
// it for the configured products and, once the store has described one, tells the listener that purchasing works.
// Main thread only.
#pragma once

#include <memory>

#include "platform/purchasing/configuration.h"
#include "platform/purchasing/store_listener.h"

namespace platform::purchasing {

// The listener is held weakly: once it is gone, nothing more is told. A later start takes the place of an earlier one.
void Initialize(const std::shared_ptr<StoreListener>& listener, const Configuration& configuration);

}  // namespace platform::purchasing
