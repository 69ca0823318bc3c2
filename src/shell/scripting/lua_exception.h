// An error raised by Lua code that has reached the shell. Making one reports it three ways: to the crash reporter, as
// a telemetry "exception" record, and to the engine log. Main thread only.
#pragma once

#include <string>

#include "base/error.h"

namespace shell {

class LuaException final : public base::Error {
 public:
  explicit LuaException(const std::string& message, std::string stackTrace = {});

  // The message as telemetry carries it: no tabs, line ends, commas or double quotes.
  static std::string TelemetryText(const std::string& message);
};

}  // namespace shell
