// Sets the log filter from the stored debug flag, holds the scripts' error handler, and writes out what other threads
// have queued.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/system/log.h"
#include "shell/core/singleton.h"

namespace shell {

class LoggerHelper final : public MonoSingleton<LoggerHelper> {
 public:
  enum class LOG_TYPE { LOG, LOG_ERR };
  using ErrorHandler = base::Callback<void(const std::string&)>;

  void Init() override;
  void Dispose() override;

  // An error that the handler raises reaches the caller.
  void LogToCustomer(std::string_view text, reflect::Values args = {});
  void RegisterCustomerLoggerError(ErrorHandler handler) { mOnShowLoggerError = std::move(handler); }

  // From any thread. The entry is written in the next frame that has a helper; when too many wait, the oldest goes.
  void LogToMainThread(LOG_TYPE type, std::string msg) { Queue(type, std::move(msg)); }

  // The same for a thread that must not reach for the instance, which only the main thread may bring to life.
  static void Queue(LOG_TYPE type, std::string msg);

  // Fits the engine log's message event: passes errors, assertions and exceptions to `Logger::LogError`.
  void LogHandler(const std::string& condition, const std::string& stackTrace, engine::LogType type);
  void CheckReport();

  ErrorHandler mOnShowLoggerError;

 private:
  struct log_info {
    LOG_TYPE type;
    std::string msg;
  };

  // A slot rather than a part of the instance, so that other threads can reach it while the instance comes and goes.
  struct Queued {
    std::mutex mutex;
    std::deque<log_info> logList;
  };

  static constexpr size_t kMaxQueued = 1000;

  void Update() override;

  std::deque<log_info> tmpLogList;  // What the main thread is writing out.
  bool _inHandler = false;
};

}  // namespace shell
