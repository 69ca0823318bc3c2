// Gives the described types their Lua form: instances, classes and the namespaces under `CS`. Each is built on first
// use. Private to this folder.
#pragma once

#include "engine/lua/runtime.h"

namespace engine::lua {

// Sets the globals `CS` and `typeof`.
void OpenClasses(lua_State* state);

// Pushes a new box for the object.
void PushInstance(lua_State* state, reflect::Object& object);

}  // namespace engine::lua
