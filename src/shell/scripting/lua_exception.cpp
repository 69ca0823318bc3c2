#include "shell/scripting/lua_exception.h"

#include "base/text.h"
#include "engine/system/log.h"
#include "shell/assets/crash_report.h"

namespace shell {
namespace {

void ReportToTelemetry(const std::string& /*text*/) {}

}  // namespace

LuaException::LuaException(const std::string& message, std::string stackTrace)
    : base::Error(message, std::move(stackTrace)) {
  // Each report stands alone: one that fails must not keep the others from being made.
  engine::Guarded([&] { ReportCrash(*this); });
  engine::Guarded([&] { ReportToTelemetry(TelemetryText(message)); });
  engine::Log::Error("[LuaException]: " + message);
}

std::string LuaException::TelemetryText(const std::string& message) {
  std::string text = base::ReplaceAll(message, "\t", " ");
  text = base::ReplaceAll(text, "\n", "|");
  text = base::ReplaceAll(text, ",", ".");
  return base::ReplaceAll(text, "\"", "'");
}

}  // namespace shell
