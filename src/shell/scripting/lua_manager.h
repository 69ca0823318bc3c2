// Hosts the game, which is Lua: the one environment, whose module loader finds scripts in the content bundles, the
// game's entry modules, a tick of the environment every frame, and the app's lifecycle and the Escape key handed to
// the Lua table `GameMain` once the game has started. It can drop the environment and start the game afresh in a new
// one; functions that the old one handed out then do nothing. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/lua/environment.h"
#include "reflect/byte_array.h"
#include "shell/core/singleton.h"
#include "shell/scripting/lua_side_updater.h"

namespace shell {

class LuaManager final : public MonoSingleton<LuaManager> {
 public:
  static constexpr const char* AssetBundleNameV2 = "lua2.assetbundle";
  static constexpr const char* Lua2ThemePrefix = "Lua2T";
  static constexpr const char* AssetBundleName = "lua.assetbundle";

  // What the host asks of the device input, which is set up after it. Unset, Escape never goes down and there is
  // nothing to shut.
  struct InputHooks {
    base::Callback<bool()> escapeWentDown;  // In this frame.
    base::Callback<void()> shutdownInput;   // Before an environment is dropped.
  };
  static InputHooks& inputHooks();

  void Init() override;

  // Shuts the input down, unbinds the ticks and drops the environment, which is closed: functions held from it do
  // nothing from now on. The connections that scripts opened are disposed. Safe from within a script of that
  // environment.
  void Dispose() override;

  // A new environment with the bundle loader as its only loader of its own.
  void InitLuaEnv();
  const std::shared_ptr<engine::lua::Environment>& GetLuaEnv() const { return luaEnv; }

  // Runs a chunk named "chunk". An error is logged and reported, never raised.
  void SafeDoString(const std::string& text);

  // `require` and its undoing, with the name passed as a value.
  void LoadScript(const std::string& name);
  void ReloadScript(const std::string& name);

  // Requires "Common.Main" and binds the tick globals that it left.
  void InitializeRuntimeModules();
  void EnsureLuaSideUpdater();
  // Requires "GameMain" and runs "GameMain.Start()"; the game counts as started even when either fails.
  void StartGameMain();

  // With a launch record; the restart makes a new environment first.
  void StartLuaRuntime();
  void RestartLuaRuntime();
  void InnerStartLuaRuntime();

  // "GameMain.OnClickEscape()", at most once a frame however many ask, and only once the game has started.
  void OnClickEscape();

  // The module loader: the dotted name becomes a path, written back as the chunk's name; the script comes from the
  // bundle that the asset map names. Nothing when no bundle has it; a damaged script raises an error.
  static std::optional<std::string> CustomRuntimeLoader(std::string& name);

  // The asset path of a module's script and, in `bundleName`, its bundle: under "Lua2" when the map knows it there,
  // else in the first theme folder that it knows, else under "Lua2" in the main script bundle.
  static std::string GetFixPathByRequire(const std::string& path, std::string& bundleName);

  // Throws `base::Error` for a damaged pickle.
  static std::string DecompressText(const reflect::ByteArray& bytes);

  // Reads scripts from the project's "LuaScripts" folder, for a development build; nothing registers it.
  static std::optional<std::string> CustomEditorLoader(std::string& name);

  bool HasGameStart() const { return _hasGameStart; }
  const Handle<LuaSideUpdater>& luaSideUpdater() const { return _luaSideUpdater; }

 private:
  void Update() override;
  void OnLevelLoaded() override;
  void OnQuit() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  // Runs the work on the current environment, if any; an error is logged and reported, never raised.
  template <class Work>
  void Safely(Work work);

  // Once the game has started.
  void ToGameMain(const std::string& chunk);

  std::shared_ptr<engine::lua::Environment> luaEnv;
  Handle<LuaSideUpdater> _luaSideUpdater;
  int lastEscapeFrame = -1;
  bool _hasGameStart = false;
};

}  // namespace shell
