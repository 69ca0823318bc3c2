// The device's run-time permissions, by their Android names. Main thread only.
#pragma once

#include <string>

namespace platform {

class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual bool IsGranted(const std::string& permission) = 0;

  // Asks the user; the answer shows in `IsGranted` later.
  virtual void Request(const std::string& permission) = 0;
};

}  // namespace platform
