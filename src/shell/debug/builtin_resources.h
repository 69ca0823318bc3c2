// The app's built-in resources: the templates and Lua scripts in the repository's resources/ folder, compiled into
// the program at build time. A template is found by its path without the extension ("LogConsole/LogConsole" is
// resources/LogConsole/LogConsole.prefab), a script by its module name ("Tools.Probe" is resources/Tools/Probe.lua).
// Nothing is read from disk, so a test or an installed program has the same resources as the build that made it.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace shell {

// Path under resources/, with the extension, to content. Made at build time.
const std::map<std::string_view, std::string_view>& BuiltinResources();

// A copy of the built-in template at `path`, placed under `parent`. A missing or broken template is logged as an
// error and gives null.
engine::SceneObject* InstantiateBuiltin(std::string_view path, engine::Transform* parent);

// Lets `require` find the built-in scripts, after the game's content and before the app's folder. Once per player;
// a test may give resources of its own.
void ProvideBuiltinScripts(std::map<std::string_view, std::string_view> resources = BuiltinResources());

}  // namespace shell
