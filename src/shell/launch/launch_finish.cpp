/*
 * Runs the last steps of a launch strictly one after another, since each `co_await` finishes
 * before the next step begins, and Lua starts only when bundles and word tables have been loaded.
 * An exception from a step leaves the routine before Lua starts.
 */
#include "shell/launch/launch_finish.h"

#include "shell/assets/asset_bundle_manager.h"
#include "shell/launch/launch_ui.h"
#include "shell/localization/localization_manager.h"
#include "shell/scripting/lua_manager.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

constexpr double kRemovalDelay = 0.5;  // Seconds of game time.

engine::Routine RemoveAfterDelay(Handle<ManagerComponent> manager) {
  co_await engine::Seconds{kRemovalDelay};
  // The manager may already be gone after the wait, hence the handle.
  if (manager) manager->DestroySelf();
}

}  // namespace

engine::Routine OpenContentAndStartLua(bool relaunch) {
  co_await AssetBundleManager::Instance().Initialize();
  SplunkManager::Instance().SendSplunkLaunchRecord(6, 4, "");
  co_await AssetBundleManager::Instance().LoadLuaAssetbundle("lua2.assetbundle");
  co_await AssetBundleManager::Instance().LoadLuaAssetbundle("lua2t1.assetbundle");
  SplunkManager::Instance().SendSplunkLaunchRecord(6, 5, "");
  co_await LocalizationManager::Instance().LoadLocalizationAsync();
  SplunkManager::Instance().SendSplunkLaunchRecord(6, 6, "");
  LaunchUI::Instance().SetProgress(0.9F);
  StartLua(relaunch);
}

void StartLua(bool relaunch) {
  if (relaunch) {
    LuaManager::Instance().RestartLuaRuntime();
  } else {
    LuaManager::Instance().StartLuaRuntime();
  }
}

std::shared_ptr<engine::RoutineState> RemoveSoon(ManagerComponent& manager) {
  // The routine runs on the manager it removes; the caller keeps the returned state to be able to
  // cancel the removal.
  return manager.StartRoutine(RemoveAfterDelay(manager));
}

}  // namespace shell
