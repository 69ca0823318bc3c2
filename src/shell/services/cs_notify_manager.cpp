/*
 * Guards one script callback with a mutex and calls it with native events. Init records the main
 * thread, against which NotifyLua checks its caller. The lock covers only the swap or copy of the
 * callback, never the call itself.
 */
#include "shell/services/cs_notify_manager.h"

#include <array>

#include "base/error.h"
#include "engine/system/main_thread.h"
#include "shell/core/logger.h"

namespace shell {

void CSNotifyManager::Init() {
  Singleton::Init();
  engine::Slot<Statics>()._mainThreadId = std::this_thread::get_id();
}

bool CSNotifyManager::IsMainThread() {
  const std::optional<std::thread::id>& mainThread = engine::Slot<Statics>()._mainThreadId;
  // Until Init has recorded a thread, the engine's own check decides.
  return mainThread ? *mainThread == std::this_thread::get_id() : engine::MainThread::IsCurrent();
}

void CSNotifyManager::RegisterLuaCallback(LuaCallback luaCallback) {
  if (!luaCallback) {
    Logger::LogError("[CSNotifyManager] 注册Lua回调失败：回调函数为空");
    return;
  }
  LuaCallback released;  // Let go of outside the lock: releasing a script function may run anything.
  const std::lock_guard lock(_lockObject);
  released = std::exchange(_luaCallback, std::move(luaCallback));
}

void CSNotifyManager::UnregisterLuaCallback() {
  // Declared before the lock, so it is destroyed after the lock is released.
  LuaCallback released;
  const std::lock_guard lock(_lockObject);
  released = std::exchange(_luaCallback, nullptr);
}

void CSNotifyManager::NotifyLua(int32_t notiId, const std::optional<std::string>& dataStr) {
  if (notiId <= 0) {
    const std::array<reflect::Value, 1> id = {notiId};
    Logger::LogError("[CSNotifyManager] 通知失败：notiId无效，notiId={0}", id);
    return;
  }
  if (!IsMainThread()) return;
  LuaCallback callback;
  {
    const std::lock_guard lock(_lockObject);
    // The call runs on a copy, outside the lock: a script that registers or unregisters from
    // inside its callback would otherwise block on the mutex its own thread holds.
    callback = _luaCallback;
  }
  if (!callback) return;
  try {
    callback(notiId, dataStr.value_or(""));
  } catch (const std::exception& exception) {
    const std::array<reflect::Value, 3> details = {notiId, exception.what(), base::StackTraceOf(exception)};
    Logger::LogError("[CSNotifyManager] 调用Lua回调异常：notiId={0}, error={1}\n{2}", details);
  }
}

}  // namespace shell
