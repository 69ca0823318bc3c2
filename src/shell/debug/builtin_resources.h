// The app's built-in resources: the templates in the repository's resources/ folder, compiled into the program at
// build time, each found by its path without the extension ("LogConsole/LogConsole" is
// resources/LogConsole/LogConsole.prefab). Nothing is read from disk, so a test or an installed program has the same
// templates as the build that made it.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace shell {

// Path to content. Made at build time.
const std::map<std::string_view, std::string_view>& BuiltinResources();

// A copy of the built-in template at `path`, placed under `parent`. A missing or broken template is logged as an
// error and gives null.
engine::SceneObject* InstantiateBuiltin(std::string_view path, engine::Transform* parent);

}  // namespace shell
