// The engine log. Any thread may write to it.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>

#include "base/event.h"

namespace engine {

// From the gravest down.
enum class LogType { Exception, Error, Assert, Warning, Log };

class Log {
 public:
  using Sink = base::Callback<void(LogType, std::string_view message, std::string_view stackTrace)>;

  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }
  static void Exception(const std::exception& exception);
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Messages less grave than this are dropped. At first everything passes.
  static LogType filter();
  static void SetFilter(LogType leastGrave);

  // (message, stack trace, type) for each message that passes on the main thread, except those that a listener writes.
  static base::Event<const std::string&, const std::string&, LogType>& messageReceived();

  // Takes the place of standard error. It is called by one thread at a time.
  static void SetSink(Sink sink);

 private:
  std::atomic<LogType> _filter = LogType::Log;
  std::mutex _sinkMutex;
  Sink _sink;
  base::Event<const std::string&, const std::string&, LogType> _messageReceived;
  bool _raising = false;
};

// Runs a callback whose failure must not stop its caller: an exception is logged. Answers whether there was none.
template <class F>
bool Guarded(F&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

}  // namespace engine
