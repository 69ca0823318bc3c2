// The modules that every environment has, and the way `require` finds the others. Private to this folder.
#pragma once

#include "base/files.h"
#include "engine/lua/runtime.h"

namespace engine::lua {

// The player's loader of the app's built-in scripts.
struct BuiltinScripts {
  Environment::Loader loader;
};

// After the standard libraries and `CS`. Also sends `print` to the engine log.
void OpenModules(lua_State* state, const base::Path& packagedFolder);

int OpenStructModule(lua_State* state);

}  // namespace engine::lua
