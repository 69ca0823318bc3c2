#include "shell/debug/inspector_commands.h"

#include "base/error.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "shell/debug/system_information.h"
#include "shell/scripting/lua_manager.h"

namespace shell {
namespace {

constexpr const char* kCategory = "Halvane";

}  // namespace

InspectorCommands& InspectorCommands::Instance() { return engine::Slot<InspectorCommands>(); }

void InspectorCommands::Register(InspectorCommand command) {
  std::erase_if(_commands, [&](const InspectorCommand& known) { return known.alias == command.alias; });
  _commands.push_back(std::move(command));
}

const InspectorCommand* InspectorCommands::Find(const std::string& alias) const {
  for (const InspectorCommand& command : _commands) {
    if (command.alias == alias) return &command;
  }
  return nullptr;
}

void CustomInspectorCommands::Register() {
  InspectorCommands& commands = InspectorCommands::Instance();
  commands.Register({kCategory, "RunLuaCode", "cc_1", {"luaCode"}, [](const std::vector<std::string>& arguments) {
                       return std::string(RunLuaCode(arguments.at(0)) ? "True" : "False");
                     }});
  commands.Register(
      {kCategory, "PrintSysInfo", "cc_2", {}, [](const std::vector<std::string>&) { return PrintSysInfo(); }});
}

bool CustomInspectorCommands::RunLuaCode(const std::string& luaCode) {
  engine::Log::Info("RunLuaCode: " + luaCode);
  try {
    LuaManager::Instance().SafeDoString(luaCode);
    return true;
  } catch (const std::exception& failure) {
    engine::Log::Exception(failure);
    return false;
  }
}

std::string CustomInspectorCommands::PrintSysInfo() { return SystemInformation::GetSystemInformation(); }

}  // namespace shell
