// The device report: the app, the run, the device, the display, the graphics and the device's features, one value a
// line under a label padded to 20 characters, made fresh at each call. Main thread only.
#pragma once

#include <string>

namespace shell {

struct SystemInformation {
  static std::string GetSystemInformation();
};

}  // namespace shell
