/*
 * Registers the Lua manager, its side updater and the enciphered script asset with the reflection
 * registry, binding script-visible names to native members. The strings are the names that scripts
 * use, so renaming a C++ member leaves scripts working as long as its string stays the same.
 */
#include "shell/types.h"

#include "shell/core/describe_manager.h"
#include "shell/scripting/lua_asset.h"
#include "shell/scripting/lua_manager.h"
#include "shell/scripting/lua_side_updater.h"

namespace shell {

void DescribeScripting(reflect::Registry& types) {
  // A `Doc` belongs to the entry added just before it, so a new entry goes after that `Doc`, not
  // between the two. Several names share one function: "OnStart" and "StartLuaRuntime" both run
  // `StartLuaRuntime`, and "Restart" and "RestartLuaRuntime" both run `RestartLuaRuntime`.
  // "OnInit" and "StartGame" are bound to `InitializeRuntimeModules` and `StartGameMain`, so a
  // search for the script name does not find the native one.
  DescribeManager<LuaManager>(types, "LuaManager", "Hosts the game's Lua environment and hands it the app's life.")
      .Constant("AssetBundleNameV2", std::string(LuaManager::AssetBundleNameV2))
      .Constant("Lua2ThemePrefix", std::string(LuaManager::Lua2ThemePrefix))
      .Constant("AssetBundleName", std::string(LuaManager::AssetBundleName))
      .Property("HasGameStart", &LuaManager::HasGameStart)
      .Doc("Whether \"GameMain.Start()\" has run in the current environment.")
      .Method("GetLuaEnv", &LuaManager::GetLuaEnv)
      .Doc("Nil after `Dispose`.")
      .Method("SafeDoString", &LuaManager::SafeDoString, "text")
      .Doc("Runs a chunk; an error is logged and reported, not raised.")
      .Method("StartLuaRuntime", &LuaManager::StartLuaRuntime)
      .Method("RestartLuaRuntime", &LuaManager::RestartLuaRuntime)
      .Doc("Starts the game again in a new environment. The functions of this one do nothing from now on.")
      .Method("ReloadScript", &LuaManager::ReloadScript, "name")
      .Method("OnClickEscape", &LuaManager::OnClickEscape)
      .Doc("Hands Escape to \"GameMain\", at most once a frame.")
      .Method("OnInit", &LuaManager::InitializeRuntimeModules)
      .Doc("Requires \"Common.Main\" and binds \"Update\", \"LateUpdate\" and \"FixedUpdate\".")
      .Method("OnStart", &LuaManager::StartLuaRuntime)
      .Method("Restart", &LuaManager::RestartLuaRuntime)
      .Method("StartGame", &LuaManager::StartGameMain)
      .Doc("Requires \"GameMain\" and runs \"GameMain.Start()\".");

  // "OnInit" and "Restart" both take the environment as "env"; "OnDispose" takes nothing.
  types.Component<LuaSideUpdater>("LuaSideUpdater")
      .Doc("Calls the Lua globals \"Update\", \"LateUpdate\" and \"FixedUpdate\" on their ticks.")
      .Property("luaSideUpdate", &LuaSideUpdater::luaSideUpdate)
      .Property("luaSideLateUpdate", &LuaSideUpdater::luaSideLateUpdate)
      .Property("luaSideFixedUpdate", &LuaSideUpdater::luaSideFixedUpdate)
      .Method("OnInit", &LuaSideUpdater::OnInit, "env")
      .Method("Restart", &LuaSideUpdater::Restart, "env")
      .Method("OnDispose", &LuaSideUpdater::OnDispose);

  // The second template argument registers `engine::DataAsset` as the base class.
  types.Class<LuaAsset, engine::DataAsset>("LuaAsset")
      .Doc("A script chunk kept enciphered under the key of the setting \"LUA_ASSET_KEY\".")
      .Constructor()
      .Field("data", &LuaAsset::data)
      .Method("GetDecodeBytes", &LuaAsset::GetDecodeBytes);
}

}  // namespace shell
