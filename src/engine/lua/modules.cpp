#include "engine/lua/modules.h"

#include "engine/system/log.h"
#include "engine/system/slots.h"

extern "C" {
int luaopen_cjson(lua_State* state);
int luaopen_cjson_safe(lua_State* state);
int luaopen_socket_core(lua_State* state);
}

namespace engine::lua {
namespace {

int Print(lua_State* state) {
  std::string line;
  for (int index = 1, count = lua_gettop(state); index <= count; ++index) {
    line.append(index > 1 ? "\t" : "").append(PushAsText(state, index));
    lua_pop(state, 1);
  }
  Log::Info(line);
  return 0;
}

// Pushes the chunk that the loader answers for a module, and its name, and answers 2; or answers 0.
int PushLoaded(lua_State* state, const std::string& requested, const Environment::Loader& loader) {
  std::string name = requested;
  const std::optional<std::string> source = loader(name);
  if (!source) return 0;
  if (luaL_loadbufferx(state, source->data(), source->size(), ("@" + name).c_str(), "t") != LUA_OK) {
    throw base::Error("error loading module '" + requested + "': " + lua_tostring(state, -1));
  }
  PushText(state, name);
  return 2;
}

int SearchLoaders(lua_State* state) {
  const std::string requested = luaL_checkstring(state, 1);
  for (const Environment::Loader& loader : std::vector(Runtime::Of(state).loaders)) {
    if (const int results = PushLoaded(state, requested, loader)) return results;
  }
  PushText(state, "no script '" + requested + "' in the game's content");
  return 1;
}

int SearchBuiltinScripts(lua_State* state) {
  const std::string requested = luaL_checkstring(state, 1);
  if (const Environment::Loader& loader = Slot<BuiltinScripts>().loader) {
    if (const int results = PushLoaded(state, requested, loader)) return results;
  }
  PushText(state, "no built-in script '" + requested + "'");
  return 1;
}

// LuaSocket sets its classes up anew each time it is opened, so its second name only asks for the first.
int OpenSocketAlias(lua_State* state) {
  luaL_requiref(state, "socket.core", luaopen_socket_core, 0);
  return 1;
}

}  // namespace

void OpenModules(lua_State* state, const base::Path& packagedFolder) {
  const StackScope scope(state);
  lua_register(state, "print", Translated<Print>);

  constexpr luaL_Reg kBuiltIn[] = {{"pv_cjson", luaopen_cjson},          {"cjson.safe", luaopen_cjson_safe},
                                   {"socket.core", luaopen_socket_core}, {"socket", OpenSocketAlias},
                                   {"pv_struct", OpenStructModule},      {nullptr, nullptr}};
  luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  luaL_setfuncs(state, kBuiltIn, 0);
  luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua_getglobal(state, "CS");
  lua_setfield(state, -2, "CS");

  // The searchers become: built-in modules, the loaders, the app's built-in scripts, Lua files in the packaged
  // folder. No native libraries.
  lua_getglobal(state, "package");
  PushText(state, (packagedFolder / "?.lua").string());
  lua_setfield(state, -2, "path");
  lua_getfield(state, -1, "searchers");
  lua_rawgeti(state, -1, 2);
  lua_rawseti(state, -2, 4);
  lua_pushcfunction(state, Translated<SearchBuiltinScripts>);
  lua_rawseti(state, -2, 3);
  lua_pushcfunction(state, Translated<SearchLoaders>);
  lua_rawseti(state, -2, 2);
}

}  // namespace engine::lua
