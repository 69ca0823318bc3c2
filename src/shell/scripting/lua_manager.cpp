#include "shell/scripting/lua_manager.h"

#include "base/error.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "shell/core/logger.h"
#include "shell/net/network_manager.h"
#include "shell/scripting/lua_exception.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

using engine::lua::Environment;

// Calls a Lua function with one text; nil is an error, as Lua's own call of nil is.
void CallWithText(const reflect::Value& function, std::string_view name, const std::string& argument) {
  const auto call = reflect::FromValue<base::Callback<void(const std::string&)>>(function);
  if (!call) throw base::Error("attempt to call a nil value (global '" + std::string(name) + "')");
  call(argument);
}

}  // namespace

LuaManager::InputHooks& LuaManager::inputHooks() { return engine::Slot<InputHooks>(); }

void LuaManager::Init() { InitLuaEnv(); }

void LuaManager::InitLuaEnv() {
  _hasGameStart = false;
  try {
    luaEnv = std::make_shared<Environment>();
  } catch (const std::exception& error) {
    luaEnv = nullptr;
    engine::Log::Error(error.what());
  }
  if (!luaEnv) {
    Logger::LogError("InitLuaEnv null!!!");
    return;
  }
  luaEnv->ClearLoaders();
  luaEnv->AddLoader(&LuaManager::CustomRuntimeLoader);
  luaEnv->SetErrorHook(
      [](const std::string& message, const std::string& stackTrace) { throw LuaException(message, stackTrace); });
}

template <class Work>
void LuaManager::Safely(Work work) {
  // A copy: the script may drop the environment that it runs in.
  const std::shared_ptr<Environment> env = luaEnv;
  if (!env) return;
  try {
    work(*env);
  } catch (const std::exception& error) {
    // The scripts' error handler may fail in turn; that is logged, and goes no further.
    engine::Guarded([&] {
      Logger::LogError("tovik exception : " + std::string(error.what()) + "\n " + base::StackTraceOf(error));
    });
  }
}

void LuaManager::SafeDoString(const std::string& text) {
  Safely([&](Environment& env) { env.DoString(text, "chunk"); });
}

void LuaManager::LoadScript(const std::string& name) {
  Safely([&](Environment& env) { CallWithText(env.GetGlobal("require"), "require", name); });
}

void LuaManager::ReloadScript(const std::string& name) {
  Safely([&](Environment& env) {
    const reflect::Value package = env.GetGlobal("package");
    const auto* packageTable = dynamic_cast<const reflect::Collection*>(package.object());
    const reflect::Value loaded = packageTable ? packageTable->Get("loaded") : reflect::Value();
    auto* loadedTable = dynamic_cast<reflect::Collection*>(loaded.object());
    if (!loadedTable) throw base::Error("package.loaded is not a table");
    loadedTable->Set(name, {});
  });
  LoadScript(name);
}

void LuaManager::InitializeRuntimeModules() {
  if (!luaEnv) return;
  LoadScript("Common.Main");
  EnsureLuaSideUpdater();
  // "Common.Main" may have dropped the environment.
  if (luaEnv) _luaSideUpdater->Restart(*luaEnv);
}

void LuaManager::EnsureLuaSideUpdater() {
  if (!_luaSideUpdater) _luaSideUpdater = &sceneObject().GetOrAddComponent<LuaSideUpdater>();
}

void LuaManager::StartGameMain() {
  if (!luaEnv) return;
  LoadScript("GameMain");
  SafeDoString("GameMain.Start()");
  _hasGameStart = true;
}

void LuaManager::StartLuaRuntime() {
  SplunkManager::Instance().SendSplunkLaunchRecord(5, 1, "msg=tovik_mgr_onstart");
  InitializeRuntimeModules();
  StartGameMain();
}

void LuaManager::RestartLuaRuntime() {
  SplunkManager::Instance().SendSplunkLaunchRecord(5, 1, "msg=tovik_mgr_restart");
  Dispose();
  InitLuaEnv();
  InitializeRuntimeModules();
  StartGameMain();
}

void LuaManager::InnerStartLuaRuntime() {
  InitializeRuntimeModules();
  StartGameMain();
}

void LuaManager::Dispose() {
  if (const auto& shutdown = inputHooks().shutdownInput) shutdown();
  if (_luaSideUpdater) _luaSideUpdater->OnDispose();
  _luaSideUpdater = nullptr;
  if (const std::shared_ptr<Environment> env = std::exchange(luaEnv, nullptr)) {
    engine::Guarded([&] { env->CollectGarbage(); });
    // Shell objects may still hold functions of it; closed, they do nothing. The interpreter goes at the end of the
    // frame, so that a script of it may be the caller.
    env->Close();
  }
  // Only scripts open connections, and none of another environment can reach these: left open, each relaunch would
  // keep one more socket, worker and receive buffer for good.
  if (NetworkManager* network = NetworkManager::Existing()) network->Dispose();
}

void LuaManager::OnClickEscape() {
  const int frame = engine::Time::frameCount();
  if (lastEscapeFrame == frame) return;
  lastEscapeFrame = frame;
  ToGameMain("GameMain.OnClickEscape()");
}

void LuaManager::ToGameMain(const std::string& chunk) {
  if (luaEnv && _hasGameStart) SafeDoString(chunk);
}

void LuaManager::Update() {
  if (luaEnv) luaEnv->Tick();
  if (const auto& escape = inputHooks().escapeWentDown; escape && escape()) OnClickEscape();
}

void LuaManager::OnLevelLoaded() {
  if (!luaEnv || !_hasGameStart) return;
  Safely([](Environment& env) { env.CollectGarbage(); });
  ToGameMain("GameMain.OnLevelWasLoaded()");
}

void LuaManager::OnQuit() { ToGameMain("GameMain.OnApplicationQuit()"); }

void LuaManager::OnPause(bool paused) {
  ToGameMain(paused ? "GameMain.OnApplicationPause(true)" : "GameMain.OnApplicationPause(false)");
}

void LuaManager::OnFocus(bool focused) {
  ToGameMain(focused ? "GameMain.OnApplicationFocus(true)" : "GameMain.OnApplicationFocus(false)");
}

}  // namespace shell
