// The attribution SDK, as far as the shell uses it: the device id that the service gives the install. Main thread
// only.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"

namespace platform {

class Attribution {
 public:
  using AdidAnswer = base::Callback<void(const std::optional<std::string>& adid)>;

  virtual ~Attribution() = default;

  // Answers on the main thread, in a later frame; without an id when the service has none.
  virtual void GetAdid(AdidAnswer answer) = 0;
};

}  // namespace platform
