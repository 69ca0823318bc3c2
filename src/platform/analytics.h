// The analytics SDK, as far as the shell uses it: named events with at most one text parameter. Main thread only.
#pragma once

#include <string>

namespace platform {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace platform
