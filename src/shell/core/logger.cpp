/*
 * Fills a format from its arguments, puts a prefix and the local time in front, and writes the
 * line to the engine log. Errors go on from there to `LoggerHelper`, which hands them to the
 * scripts' handler; failed assertions and stack traces are logged as errors and so take the same
 * path. Lines for the main thread are filled and stamped by the calling thread and then wait in
 * the helper's queue. The error report keeps its list, counter and gate in the `Report` slot.
 */
#include "shell/core/logger.h"

#include "base/format.h"
#include "base/utf8.h"
#include "engine/lua/environment.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"
#include "engine/system/time.h"
#include "shell/core/android_sdk_helper.h"
#include "shell/core/logger_helper.h"

namespace shell {
namespace {

constexpr std::string_view kPrefix = "Nimb: ";

std::string Stamped(std::string_view text) {
  return base::Format("{0}{1:yyyy/MM/dd HH:mm:ss.fff} -- {2}", kPrefix, engine::Time::LocalNow(), text);
}

// On the main thread this makes the helper that writes the line out; elsewhere the line waits for one.
void QueueForMainThread(LoggerHelper::LOG_TYPE type, std::string text) {
  if (engine::MainThread::IsCurrent()) LoggerHelper::Instance();
  // Queued even on the main thread, so the line can come out after lines logged directly in the
  // meantime, though its stamp is older.
  LoggerHelper::Queue(type, std::move(text));
}

}  // namespace

std::string Logger::Fill(std::string_view format, reflect::Values args) {
  return args.empty() ? std::string(format) : reflect::FormatValues(format, args);
}

void Logger::Log(std::string_view format, reflect::Values args) { engine::Log::Info(Stamped(Fill(format, args))); }

void Logger::LogWarning(std::string_view format, reflect::Values args) {
  engine::Log::Warning(Stamped(Fill(format, args)));
}

void Logger::LogError(std::string_view format, reflect::Values args) {
  engine::Log::Error(Stamped(Fill(format, args)));
  // Comes after the engine log, so the line is written even if the handler raises. The handler
  // gets the text without prefix and time.
  LoggerHelper::Instance().LogToCustomer(format, args);
}

void Logger::DLog(const reflect::Value& message) { engine::Log::Info(std::string(kPrefix) + message.ToString()); }

// Counts code points, not bytes, so no character is cut in two. Five characters with a `chunkSize`
// of 2 give pieces [1] and [2] of two characters and [3] of one; an empty text still gives one
// line.
void Logger::LogLong(std::string_view text, std::string_view label, int chunkSize) {
  const std::string header = Stamped(label);
  int number = 0;
  do {
    std::string_view rest = text;
    for (int taken = 0; !rest.empty() && (chunkSize < 1 || taken < chunkSize); ++taken) base::TakeCodePoint(rest);
    engine::Log::Info(base::Format("{0} [{1}] {2}", header, ++number, text.substr(0, text.size() - rest.size())));
    text = rest;
  } while (!text.empty());
}

void Logger::Assert(bool condition, std::string_view message) {
  if (!condition) LogError("Assert failed! Message:\n" + std::string(message));
}

void Logger::LogStackTrace(std::string_view message) {
  std::string text = std::string(message) + "\r\n";
  for (const auto& frame : engine::lua::ScriptStack()) text += frame.source + " " + frame.function + "\r\n";
  LogError(text);
}

void Logger::LogToMainThread(std::string_view format, reflect::Values args) {
  QueueForMainThread(LoggerHelper::LOG_TYPE::LOG, Stamped(Fill(format, args)));
}

void Logger::LogErrorToMainThread(std::string_view format, reflect::Values args) {
  QueueForMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, Stamped(Fill(format, args)));
}

void Logger::DebugShowToast(const std::string& message, bool isLong) {
  AndroidSDKHelper::Instance().ShowToast(message, isLong);
}

void Logger::AddError(const std::optional<std::string>& text) {
  if (text && !text->empty()) engine::Slot<Report>().m_errorList.push_back(*text);
}

// Reports on calls 5, 10 and so on while the gate is open. Past 1000 the count starts again from
// 0.
void Logger::CheckReportError() {
  Report& report = engine::Slot<Report>();
  if (++report.counter % 5 == 0 && report.m_canTakeError) DealWithReportError();
  if (report.counter > 1000) report.counter = 0;
}

void Logger::DealWithReportError() {
  Report& report = engine::Slot<Report>();
  // Replaces the whole slot: the list is emptied, the counter returns to 0, and the gate stays
  // shut until `OnUploadStringCompleted`.
  if (!report.m_errorList.empty()) report = {.m_canTakeError = false};
}

void Logger::OnUploadStringCompleted() { engine::Slot<Report>().m_canTakeError = true; }

std::string Logger::useMemory() { return base::Format("{0} mb", engine::UsedHeapBytes() / 1048576); }

}  // namespace shell
