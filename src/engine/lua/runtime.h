// The interpreter behind an `Environment`, and native code's grip on values inside it. Private to this folder.
#pragma once

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <lua.hpp>

#include "engine/lua/environment.h"

namespace engine::lua {

struct Runtime : std::enable_shared_from_this<Runtime> {
  Runtime();
  Runtime(const Runtime&) = delete;
  ~Runtime() { Shut(); }

  static Runtime& Of(lua_State* state) { return **static_cast<Runtime**>(lua_getextraspace(state)); }

  // Calls the function that lies under its arguments on the main stack, and answers its first result.
  reflect::Value CallProtected(int argumentCount);
  [[noreturn]] void Fail(const std::string& message, const std::string& stackTrace);

  // Any thread may release a reference; off the main thread that waits for `FreeReleased`.
  void Release(int reference);
  void FreeReleased();

  void Shut();

  lua_State* main = nullptr;
  bool closed = false;
  int callDepth = 0;
  std::string lastStackTrace;
  std::vector<Environment::Loader> loaders;
  Environment::ErrorHook errorHook;
  std::deque<std::vector<const reflect::Method*>> overloadSets;  // Closures point into these.

  const std::thread::id mainThread = std::this_thread::get_id();
  std::mutex releasedMutex;
  std::vector<int> released;
};

// Puts the stack back to its height, and makes room on it first.
class StackScope {
 public:
  explicit StackScope(lua_State* state, int room = 16);
  StackScope(const StackScope&) = delete;
  ~StackScope() { lua_settop(_state, _top); }

 private:
  lua_State* _state;
  int _top;
};

// Keeps a Lua value from being collected.
class Reference {
 public:
  Reference(lua_State* state, int index);
  Reference(const Reference&) = delete;
  ~Reference() { _runtime->Release(_reference); }

  // Null once the environment is closed. Throws off the main thread.
  Runtime* OpenRuntime() const;

  // Pushes nil into any environment but its own.
  void Push(lua_State* state) const;

  const void* identity() const { return _identity; }

 private:
  std::shared_ptr<Runtime> _runtime;
  const void* _identity;
  int _reference;
};

// The Lua function for native code. Lua's own errors pass through it, being C++ exceptions of another kind; it would
// swallow any other and lose the message, so this is the one place where those become Lua errors.
template <int (*kBody)(lua_State*)>
int Translated(lua_State* state) {
  try {
    return kBody(state);
  } catch (const std::exception& exception) {
    lua_settop(state, 0);
    luaL_where(state, 1);
    lua_pushstring(state, exception.what());
    lua_concat(state, 2);
  }
  return lua_error(state);
}

inline void PushText(lua_State* state, std::string_view text) { lua_pushlstring(state, text.data(), text.size()); }

// Any value as `tostring` gives it; the text stays on the stack.
inline std::string_view PushAsText(lua_State* state, int index) {
  size_t length = 0;
  const char* text = luaL_tolstring(state, index, &length);
  return {text, length};
}

}  // namespace engine::lua
