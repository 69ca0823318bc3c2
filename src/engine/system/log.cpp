/*
 * Sends each message that passes the filter to the sink, or to standard error when there is none,
 * and then, on the main thread, to the listeners of messageReceived. Info, Warning, Error and
 * Exception all come down to Write. It looks the log up with FindSlot, so a message still gets out
 * when no player runs or the log's slot has ended.
 */
#include "engine/system/log.h"

#include <array>
#include <cstdio>

#include "base/error.h"
#include "engine/system/main_thread.h"
#include "engine/system/slots.h"

namespace engine {
namespace {

void WriteToStandardError(LogType type, std::string_view message, std::string_view stackTrace) {
  constexpr std::array kLabels = {"[exception] ", "[error] ", "[assert] ", "[warning] ", "[info] "};
  std::string text = kLabels.at(static_cast<size_t>(type));
  text.append(message).append("\n");
  if (!stackTrace.empty()) text.append(stackTrace).append("\n");
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log::Exception(const std::exception& exception) {
  Write(LogType::Exception, exception.what(), base::StackTraceOf(exception));
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  Log* log = FindSlot<Log>();
  if (!log) return WriteToStandardError(type, message, stackTrace);
  // A larger value is less grave: with the filter at Warning (3), Log (4) is dropped and Error (1)
  // passes.
  if (type > log->_filter) return;
  {
    const std::lock_guard lock(log->_sinkMutex);
    // The mutex is held during the call and is not recursive, so a sink must not write to the log.
    log->_sink ? log->_sink(type, message, stackTrace) : WriteToStandardError(type, message, stackTrace);
  }
  if (!MainThread::IsCurrent() || log->_raising || log->_messageReceived.empty()) return;
  // Guarded logs a listener's exception through Write. With the flag set, that message reaches the
  // sink but not the listeners, which could otherwise throw again without end.
  log->_raising = true;
  Guarded([&] { log->_messageReceived.Raise(std::string(message), std::string(stackTrace), type); });
  log->_raising = false;
}

LogType Log::filter() { return Slot<Log>()._filter; }

void Log::SetFilter(LogType leastGrave) { Slot<Log>()._filter = leastGrave; }

base::Event<const std::string&, const std::string&, LogType>& Log::messageReceived() {
  return Slot<Log>()._messageReceived;
}

void Log::SetSink(Sink sink) {
  Log& log = Slot<Log>();
  const std::lock_guard lock(log._sinkMutex);
  log._sink = std::move(sink);
}

}  // namespace engine
