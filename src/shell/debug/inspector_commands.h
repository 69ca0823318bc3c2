// The commands that the remote inspector's peer runs by alias, registered by category, and the shell's own two of
// them. Main thread only: the inspector brings each call there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace shell {

struct InspectorCommand {
  std::string category;
  std::string name;
  std::string alias;
  std::vector<std::string> parameters;
  // Takes one text per parameter and answers the result as text.
  std::function<std::string(const std::vector<std::string>& arguments)> run;
};

// The registered commands. It is a slot.
class InspectorCommands {
 public:
  static InspectorCommands& Instance();

  // A command of an alias that is there already takes its place.
  void Register(InspectorCommand command);
  const InspectorCommand* Find(const std::string& alias) const;
  const std::vector<InspectorCommand>& all() const { return _commands; }

 private:
  std::vector<InspectorCommand> _commands;
};

// Category "Halvane": "cc_1" runs a Lua chunk, "cc_2" answers the device report.
struct CustomInspectorCommands {
  static void Register();
  // Answers false only when the Lua host itself fails; an error in the chunk is logged by the host.
  static bool RunLuaCode(const std::string& luaCode);
  static std::string PrintSysInfo();
};

}  // namespace shell
