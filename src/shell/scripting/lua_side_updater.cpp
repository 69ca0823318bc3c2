/*
 * Keeps three Lua functions as callbacks and calls them from the engine's own ticks. `Restart`
 * fills the callbacks and `OnDispose` empties them; between the two, each tick runs its callback
 * inside a guard that reports exceptions.
 */
#include "shell/scripting/lua_side_updater.h"

#include "base/format.h"
#include "engine/lua/environment.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "shell/core/logger_helper.h"

namespace shell {
namespace {

// An empty callback stands for a global that could not be converted, which simply turns that tick
// off. Each global is guarded separately, so a bad "Update" does not keep "LateUpdate" from being
// bound.
template <class Callback>
Callback Global(engine::lua::Environment& env, std::string_view name) {
  try {
    return reflect::FromValue<Callback>(env.GetGlobal(name));
  } catch (const std::exception& error) {
    engine::Log::Error("The Lua global " + std::string(name) + " is not a function: " + error.what());
    return nullptr;
  }
}

// The exception stops here and the callback stays set, so one failing script function does not
// disturb the engine's loop.
template <class Call>
void Tick(std::string_view label, Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    LoggerHelper::Instance().LogToCustomer(
        base::Format("{0}\n------- error ------- [{1:yyyy-MM-dd HH:mm:ss:fff}]: \n{2}\n------- StackTrace -------\n{3}",
                     label, engine::Time::LocalNow(), error.what(), base::StackTraceOf(error)));
  }
}

}  // namespace

void LuaSideUpdater::Restart(engine::lua::Environment& env) {
  luaSideUpdate = Global<decltype(luaSideUpdate)>(env, "Update");
  luaSideLateUpdate = Global<decltype(luaSideLateUpdate)>(env, "LateUpdate");
  luaSideFixedUpdate = Global<decltype(luaSideFixedUpdate)>(env, "FixedUpdate");
}

// Also runs when the component is destroyed, so it must stay harmless when called twice.
void LuaSideUpdater::OnDispose() {
  luaSideUpdate = nullptr;
  luaSideLateUpdate = nullptr;
  luaSideFixedUpdate = nullptr;
}

void LuaSideUpdater::Update() {
  if (!luaSideUpdate) return;
  Tick("Nimb luaSideUpdate", [&] { luaSideUpdate(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
}

void LuaSideUpdater::LateUpdate() {
  if (luaSideLateUpdate) Tick("Nimb luaLateUpdate", [&] { luaSideLateUpdate(); });
}

void LuaSideUpdater::FixedUpdate() {
  if (luaSideFixedUpdate) Tick("Nimb luaFixedUpdate", [&] { luaSideFixedUpdate(engine::Time::fixedDeltaTime()); });
}

}  // namespace shell
