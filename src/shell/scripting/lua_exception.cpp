#include "shell/scripting/lua_exception.h"

#include "base/text.h"
#include "engine/system/log.h"
#include "shell/core/facade_core.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
LuaException::LuaException(const std::string& message, std::string stackTrace)
    : base::Error(message, std::move(stackTrace)) {
  // Each report stands alone: one that fails must not keep the others from being made.
  engine::Guarded([&] { Facade().FirebaseCrashLogException(*this); });
  engine::Guarded([&] { SplunkManager::Instance().SendSplunkException(TelemetryText(message)); });
  engine::Log::Error("[LuaException]: " + message);
}

std::string LuaException::TelemetryText(const std::string& message) {
  std::string text = base::ReplaceAll(message, "\t", " ");
  text = base::ReplaceAll(text, "\n", "|");
  text = base::ReplaceAll(text, ",", ".");
  return base::ReplaceAll(text, "\"", "'");
}

}  // namespace shell
