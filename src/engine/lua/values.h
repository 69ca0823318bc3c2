// Moves values onto and off the Lua stack. Private to this folder.
#pragma once

#include "engine/lua/runtime.h"

namespace engine::lua {

// The userdata for a native object, or for a class under `CS`.
struct Box {
  // Null unless the value at `index` is one of ours.
  static Box* At(lua_State* state, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(state, index));
    return box && lua_rawlen(state, index) == sizeof(Box) && box->tag == &kTag ? box : nullptr;
  }

  // Pushes a box without a metatable.
  static void PushNew(lua_State* state, reflect::Object& object, const reflect::Type& type);

  static constexpr char kTag = 0;

  const char* tag;
  reflect::Hold object;
  const reflect::Type* type;
};

void OpenValues(lua_State* state);

// A table or function is not copied: the value reaches back into Lua. Whole numbers, the most common arguments and
// results, take the short way.
reflect::Value ReadOther(lua_State* state, int index);
void PushOther(lua_State* state, const reflect::Value& value);

inline reflect::Value Read(lua_State* state, int index) {
  return lua_isinteger(state, index) ? reflect::Value(lua_tointeger(state, index)) : ReadOther(state, index);
}

inline void Push(lua_State* state, const reflect::Value& value) {
  if (const int64_t* integer = value.integer()) return lua_pushinteger(state, *integer);
  PushOther(state, value);
}

}  // namespace engine::lua
