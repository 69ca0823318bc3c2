// Where the Lua host finds a module's script: in the content bundles through the asset map, or, in a development
// build, in the project's folder of plain scripts.
#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/core/logger.h"
#include "shell/scripting/lua_manager.h"
#include "shell/scripting/lz4_pickle.h"

namespace shell {
namespace {

// Theme folders are numbered from 1 up to and including this value.
constexpr int kThemeFolders = 3;

// Turns "ui.shop.panel" into "ui/shop/panel".
std::string PathOfModule(std::string name) {
  std::ranges::replace(name, '.', '/');
  return name;
}

}  // namespace

// Rewrites `name` for the caller too, from dots to slashes, which CustomEditorLoader does not do.
// No bytes means no script, and the caller gets an empty result instead of an error.
std::optional<std::string> LuaManager::CustomRuntimeLoader(std::string& name) {
  name = PathOfModule(std::move(name));
  std::string bundleName;
  const std::string assetPath = GetFixPathByRequire(name, bundleName);
  const std::shared_ptr<reflect::ByteArray> bytes =
      AssetBundleManager::Instance().LoadLuaScriptAsset(bundleName, assetPath);
  if (!bytes) return std::nullopt;
  return DecompressText(*bytes);
}

// The main folder wins over the themes, and a lower theme over a higher one. For "ui/panel" it
// tries "Lua2/ui/panel.lua.bytes" first, then the same path under themes 1 to 3.
std::string LuaManager::GetFixPathByRequire(const std::string& path, std::string& bundleName) {
  std::string main = "Lua2/" + path + ".lua.bytes";
  if (Assets::GetAssetBundleName(main, bundleName)) return main;
  for (int theme = 1; theme <= kThemeFolders; ++theme) {
    std::string themed = base::Format("{0}{1}/{2}.lua.bytes", Lua2ThemePrefix, theme, path);
    if (Assets::GetAssetBundleName(themed, bundleName)) return themed;
  }
  // With no match there is still a path and a bundle to ask for, so a missing script shows up when
  // the bundle is read.
  bundleName = AssetBundleNameV2;
  return main;
}

std::string LuaManager::DecompressText(const reflect::ByteArray& bytes) { return Lz4Pickle::Unpack(bytes.view()); }

std::optional<std::string> LuaManager::CustomEditorLoader(std::string& name) {
  const std::string relative = PathOfModule(name) + ".lua";
  const std::optional<base::Path> file =
      base::Confine(engine::Player::Current().folders().packaged / "LuaScripts", relative);
  // The error code keeps a failed file query from throwing; it then counts as a missing file.
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) {
    engine::Log::Error("[CustomEditorLoader] File Not Exists => " + (file ? file->string() : "null"));
    return std::nullopt;
  }
  std::optional<std::string> script = base::ReadFile(*file);
  // The file can exist and still be unreadable; that is logged separately and returned as empty.
  if (!script) {
    Logger::LogError("SafeReadAllBytes failed! path = " + file->string() + " with err = cannot be read");
  }
  return script;
}

}  // namespace shell
