// How the desktop side reaches the stand-in that it provided for a platform interface, to play the phone through it.
#pragma once

#include "platform/service.h"

namespace desktop {

template <class Desktop, class Interface>
Desktop& StandIn() {
  return dynamic_cast<Desktop&>(platform::Service<Interface>());
}

}  // namespace desktop
