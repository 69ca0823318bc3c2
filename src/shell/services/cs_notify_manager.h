// Holds the one script function that hears native events as (event id, text), and calls it on the main thread only:
// an event raised on another thread is dropped, as is one that comes before the function is registered.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "shell/core/singleton.h"

namespace shell {

// The ids of the native events.
struct NotiId {
  static constexpr int32_t NetworkStatusChanged = 2001;   // Raised by scripts only.
  static constexpr int32_t SystemScreenShot = 3001;       // With the screenshot's file path.
  static constexpr int32_t AndroidDisplayChanged = 3002;  // With the display state's JSON text.
};

class CSNotifyManager final : public Singleton<CSNotifyManager> {
 public:
  using LuaCallback = base::Callback<void(int32_t notiId, const std::string& dataStr)>;

  // Takes the calling thread for the main thread.
  void Init() override;
  void Dispose() override { UnregisterLuaCallback(); }

  // Null keeps the function registered before. Any thread.
  void RegisterLuaCallback(LuaCallback luaCallback);
  void UnregisterLuaCallback();

  void NotifyLua(int32_t notiId, const std::optional<std::string>& dataStr);

 private:
  struct Statics {
    std::optional<std::thread::id> _mainThreadId;
  };

  static bool IsMainThread();

  std::mutex _lockObject;
  LuaCallback _luaCallback;
};

}  // namespace shell
