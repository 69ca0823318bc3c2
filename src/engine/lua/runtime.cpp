/*
 * Runs calls from native code into one interpreter and looks after the registry references that
 * native code holds. A call goes through `CallProtected`, whose message handler saves the
 * traceback; a failed one ends in `Fail`, which tells the hook and then throws. References let go
 * on other threads queue in `released` under its mutex until `FreeReleased` runs on an open
 * interpreter.
 */
#include "engine/lua/runtime.h"

#include <utility>

#include "engine/lua/values.h"

namespace engine::lua {
namespace {

// Lua bounds its own nesting per coroutine only; this bounds the trips from native code back into Lua.
constexpr int kMaxCallDepth = 48;

// Runs before the failed call unwinds, so the traceback still shows the frames that raised the
// error. The error's text stays on top as the handler's result.
int NoteStackTrace(lua_State* state) {
  PushAsText(state, 1);
  luaL_traceback(state, state, nullptr, 1);
  Runtime::Of(state).lastStackTrace = lua_tostring(state, -1);
  lua_pop(state, 1);
  return 1;
}

}  // namespace

Runtime::Runtime() : main(luaL_newstate()) {
  if (!main) throw std::bad_alloc();
  *static_cast<Runtime**>(lua_getextraspace(main)) = this;
}

reflect::Value Runtime::CallProtected(int argumentCount) {
  if (callDepth == kMaxCallDepth) throw base::Error("callbacks into Lua are nested too deeply");
  // With two arguments and a height of 3, the function lies at 1. The handler goes in there and
  // moves the function to 2. The handler and the result stay on the stack for the caller's
  // `StackScope` to drop.
  const int handler = lua_gettop(main) - argumentCount;
  lua_pushcfunction(main, NoteStackTrace);
  lua_insert(main, handler);
  ++callDepth;
  const int status = lua_pcall(main, argumentCount, 1, handler);
  --callDepth;
  reflect::Value result = Read(main, -1);
  if (status != LUA_OK) Fail(result.ToString(), std::exchange(lastStackTrace, {}));
  return result;
}

void Runtime::Fail(const std::string& message, const std::string& stackTrace) {
  if (errorHook) Environment::ErrorHook{errorHook}(message, stackTrace);  // A copy: the hook may replace itself.
  throw base::Error(message, stackTrace);
}

void Runtime::Release(int reference) {
  // `luaL_unref` needs stack room, so a full stack queues the reference even on the main thread.
  // With `main` null the registry is gone and nothing is left to free.
  if (std::this_thread::get_id() == mainThread && (!main || lua_checkstack(main, 2))) {
    if (main) luaL_unref(main, LUA_REGISTRYINDEX, reference);
    return;
  }
  const std::lock_guard lock(releasedMutex);
  released.push_back(reference);
}

void Runtime::FreeReleased() {
  const StackScope scope(main);
  const std::lock_guard lock(releasedMutex);
  for (const int reference : released) luaL_unref(main, LUA_REGISTRYINDEX, reference);
  released.clear();
}

void Runtime::Shut() {
  closed = true;
  // `main` is null before the close begins, so a reference released during it does not touch the
  // dying state. A second call closes nothing.
  if (lua_State* state = std::exchange(main, nullptr)) lua_close(state);
  loaders.clear();
  errorHook = nullptr;
}

StackScope::StackScope(lua_State* state, int room) : _state(state), _top(lua_gettop(state)) {
  if (!lua_checkstack(state, room)) throw base::Error("the Lua stack is full");
}

Reference::Reference(lua_State* state, int index)
    : _runtime(Runtime::Of(state).shared_from_this()), _identity(lua_topointer(state, index)) {
  // `luaL_ref` pops what it stores, so it gets a copy and the caller's stack keeps its height.
  lua_pushvalue(state, index);
  _reference = luaL_ref(state, LUA_REGISTRYINDEX);
}

Runtime* Reference::OpenRuntime() const {
  if (std::this_thread::get_id() != _runtime->mainThread) throw base::Error("Lua was reached off the main thread");
  return _runtime->closed ? nullptr : _runtime.get();
}

void Reference::Push(lua_State* state) const {
  if (&Runtime::Of(state) == _runtime.get()) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, _reference);
  } else {
    lua_pushnil(state);
  }
}

}  // namespace engine::lua
