// The shell's shared logger: it stamps lines for the engine log and hands every error to the game's scripts as well.
// Main thread only, but for the two `...ToMainThread` operations.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reflect/value.h"

namespace shell {

// A `format` is filled from `args` only when there are any, so a text with braces can be logged as it is.
class Logger {
 public:
  static void Log(std::string_view format, reflect::Values args = {});
  static void LogWarning(std::string_view format, reflect::Values args = {});
  static void LogError(std::string_view format, reflect::Values args = {});

  // Without the time.
  static void DLog(const reflect::Value& message);

  // In numbered pieces of `chunkSize` characters; below 1, in one piece.
  static void LogLong(std::string_view text, std::string_view label, int chunkSize);

  static void Assert(bool condition, std::string_view message);
  static void LogStackTrace(std::string_view message);

  // From any thread. The line is written in the next frame that has a `LoggerHelper`.
  static void LogToMainThread(std::string_view format, reflect::Values args = {});
  static void LogErrorToMainThread(std::string_view format, reflect::Values args = {});

  static void DebugShowToast(const std::string& message, bool isLong);

  // The cycle of an error report. This build uploads none, so a report only empties the list.
  static void AddError(const std::optional<std::string>& text);
  static void CheckReportError();
  static void DealWithReportError();
  static void OnUploadStringCompleted();

  static void Watch() {}
  static int useTime() { return 0; }
  static std::string useMemory();

  static std::string Fill(std::string_view format, reflect::Values args);

 private:
  struct Report {
    std::vector<std::string> m_errorList;
    bool m_canTakeError = true;
    int counter = 0;
  };
};

}  // namespace shell
