// The app's built-in templates that the UI components instantiate by path. The gamepad's cursor is the one so far:
// a screen-space canvas "GamepadCursor" with an arrow image "Cursor" whose anchored position is in screen pixels.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace shell {

// A fresh copy of the template under `parent`, or null for a path that names none.
engine::SceneObject* InstantiateBuiltInTemplate(std::string_view path, engine::Transform& parent);

}  // namespace shell
