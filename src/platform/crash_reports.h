// The crash-reporting SDK, as far as the shell uses it: who the player is, custom keys, log lines and non-fatal
// exceptions for the next report. Main thread only.
#pragma once

#include <string>

namespace platform {

class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void Log(const std::string& line) = 0;
  virtual void RecordException(const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace platform
