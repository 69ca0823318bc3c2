/*
 * Hands errors to the registered handler and moves lines queued by other threads into the engine
 * log. `Queue` appends under the mutex; `Update` takes the waiting list whole and writes it from a
 * list that belongs to the instance.
 */
#include "shell/core/logger_helper.h"

#include "base/scoped_value.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "shell/core/app_const.h"
#include "shell/core/logger.h"

namespace shell {

using engine::Log;
using engine::LogType;

void LoggerHelper::Init() {
  // Any stored value but 1 sets the filter to `Error`.
  Log::SetFilter(engine::Preferences::GetInt(AppConst::SP_DEBUG_LOG) == 1 ? LogType::Log : LogType::Error);
}

void LoggerHelper::Dispose() {
  Queued& queued = engine::Slot<Queued>();
  {
    const std::lock_guard lock(queued.mutex);
    queued.logList.clear();
  }
  // Also ends the loop of an `Update` that is still writing. The registered handler stays.
  tmpLogList.clear();
}

void LoggerHelper::LogToCustomer(std::string_view text, reflect::Values args) {
  Log::Info("LogToCustomer: " + std::string(text));
  // An error that the handler itself logs is in the engine log already; handing it back would never end.
  if (!mOnShowLoggerError || _inHandler) return;
  const base::ScopedValue inHandler(_inHandler, true);
  mOnShowLoggerError(Logger::Fill(text, args));
}

void LoggerHelper::Queue(LOG_TYPE type, std::string msg) {
  Queued& queued = engine::Slot<Queued>();
  const std::lock_guard lock(queued.mutex);
  if (queued.logList.size() == kMaxQueued) queued.logList.pop_front();
  queued.logList.push_back({type, std::move(msg)});
}

void LoggerHelper::LogHandler(const std::string& condition, const std::string& stackTrace, LogType type) {
  const bool inEditor = engine::Slot<engine::DeviceFacts>().platform == engine::Platform::Editor;
  // Relies on the order of `LogType`: values up to `Assert` pass.
  if (!inEditor && type <= LogType::Assert) Logger::LogError(condition + " \n" + stackTrace);
}

void LoggerHelper::CheckReport() { Logger::CheckReportError(); }

void LoggerHelper::Update() {
  {
    Queued& queued = engine::Slot<Queued>();
    const std::lock_guard lock(queued.mutex);
    // Swapping keeps the lock short. Lines queued while these are written wait for the next
    // `Update`.
    tmpLogList.swap(queued.logList);
  }
  // One at a time: a listener of the log may dispose this helper.
  while (!tmpLogList.empty()) {
    const log_info entry = std::move(tmpLogList.front());
    tmpLogList.pop_front();
    Log::Write(entry.type == LOG_TYPE::LOG_ERR ? LogType::Error : LogType::Log, entry.msg);
  }
}

}  // namespace shell
