// The crash-reporting SDK, as far as the shell uses it: custom keys and non-fatal exceptions for the next report.
// Main thread only.
#pragma once

#include <string>

namespace platform {

class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void RecordException(const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace platform
