// What an outside SDK throws when a call fails on its side.
#pragma once

#include "base/error.h"

namespace platform {

class SdkFailure : public base::Error {
 public:
  using Error::Error;
};

}  // namespace platform
