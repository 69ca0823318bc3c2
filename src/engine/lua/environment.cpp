/*
 * Sets up Lua interpreters, runs source in them and exchanges globals with them. Each Runtime is
 * shared between its Environment and the Runtimes slot. Close just marks it, after which calls
 * through Open throw; the interpreter is shut at the frame's end or at shutdown.
 */
#include "engine/lua/environment.h"

#include "engine/lua/classes.h"
#include "engine/lua/modules.h"
#include "engine/lua/values.h"
#include "engine/system/player.h"

namespace engine::lua {
namespace {

// Every interpreter of this player. One is shut only here, where no script is running.
struct Runtimes {
  Runtimes() {
    Player::Current().Hook(Phase::FrameEnd, [this] { Shut(false); });
    Player::Current().Hook(Phase::Shutdown, [this] { Shut(true); });
  }
  ~Runtimes() { Shut(true); }

  void Shut(bool openOnesToo) {
    // By index: a finalizer may open another environment.
    for (size_t index = 0; index < all.size(); ++index) {
      if (openOnesToo || all[index]->closed) all[index]->Shut();
    }
    // Goes by `main`, not `closed`: a runtime that a finalizer closes after the loop has passed it
    // stays listed for the next round.
    std::erase_if(all, [](const auto& runtime) { return !runtime->main; });
  }

  // Shared ownership keeps a runtime alive until it is shut, even if its Environment is gone.
  std::vector<std::shared_ptr<Runtime>> all;
};

}  // namespace

Environment::Environment() : _runtime(std::make_shared<Runtime>()) {
  lua_State* state = _runtime->main;
  luaL_openlibs(state);
  OpenValues(state);
  OpenClasses(state);
  OpenModules(state, Player::Current().folders().packaged);
  Slot<Runtimes>().all.push_back(_runtime);
}

reflect::Value Environment::DoString(std::string_view source, std::string_view chunkName) {
  Runtime& runtime = Open();
  const StackScope scope(runtime.main);
  // The leading "=" makes Lua show the chunk name as it stands in messages and stack frames.
  const std::string name = "=" + std::string(chunkName);
  // Mode "t" accepts source text and refuses precompiled chunks.
  if (luaL_loadbufferx(runtime.main, source.data(), source.size(), name.c_str(), "t") != LUA_OK) {
    runtime.Fail(lua_tostring(runtime.main, -1), {});
  }
  return runtime.CallProtected(0);
}

reflect::Value Environment::GetGlobal(std::string_view name) const {
  lua_State* state = Open().main;
  const StackScope scope(state);
  lua_pushglobaltable(state);
  PushText(state, name);
  // A raw read, so a metatable on the globals table cannot run script code here; SetGlobal writes
  // raw for the same effect.
  lua_rawget(state, -2);
  return Read(state, -1);
}

void Environment::SetGlobal(std::string_view name, const reflect::Value& value) {
  lua_State* state = Open().main;
  const StackScope scope(state);
  lua_pushglobaltable(state);
  PushText(state, name);
  Push(state, value);
  lua_rawset(state, -3);
}

void Environment::AddLoader(Loader loader) { Open().loaders.push_back(std::move(loader)); }

void Environment::ClearLoaders() { Open().loaders.clear(); }

void Environment::SetBuiltinLoader(Loader loader) { Slot<BuiltinScripts>().loader = std::move(loader); }

void Environment::SetErrorHook(ErrorHook hook) { Open().errorHook = std::move(hook); }

void Environment::Tick() { Open().FreeReleased(); }

void Environment::CollectGarbage() {
  Tick();
  lua_gc(Open().main, LUA_GCCOLLECT);
}

// A script may be running when this is called, so its interpreter must survive until the hook.
void Environment::Close() { _runtime->closed = true; }

Runtime& Environment::Open() const {
  if (_runtime->closed) throw base::Error("the Lua environment is closed");
  return *_runtime;
}

std::vector<StackFrame> ScriptStack() {
  std::vector<StackFrame> frames;
  for (const auto& runtime : Slot<Runtimes>().all) {
    lua_Debug frame{};
    // Skips runtimes already shut; level 0 is the innermost call, and lua_getstack answers 0 past
    // the outermost.
    for (int level = 0; runtime->main && lua_getstack(runtime->main, level, &frame); ++level) {
      lua_getinfo(runtime->main, "Sn", &frame);
      frames.push_back({frame.short_src, frame.name ? frame.name : "?"});
    }
  }
  return frames;
}

}  // namespace engine::lua
