#include "shell/debug/builtin_resources.h"

#include "base/files.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using BuiltinResourcesTest = support::PlayerTest;

TEST_F(BuiltinResourcesTest, RequireFindsAScriptAmongThemByItsModuleNameBeforeTheAppsFolder) {
  // The app's own resources are templates, which are no scripts under any name.
  Lua(R"(fails(function() require("LogConsole.LogConsole") end, "no built-in script 'LogConsole.LogConsole'"))");

  std::map<std::string_view, std::string_view> resources = BuiltinResources();
  resources.emplace("Tools/Probe.lua", "return {name = ..., source = debug.getinfo(1, 'S').source}");
  ProvideBuiltinScripts(resources);
  base::ReplaceFile(folders.packaged / "Tools/Probe.lua", "return 'the app folder'");
  Lua(R"(expect(require("Tools.Probe"), {name = "Tools.Probe", source = "@Tools/Probe.lua"}))");
}

}  // namespace
}  // namespace shell
