// The bundle manager's cache of script bundles, and the opening of bundles by name from the two bundle folders.
#include <filesystem>

#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_requests.h"
#include "engine/content/text_asset.h"
#include "engine/system/log.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/assets/file_path_utils.h"
#include "shell/core/facade_core.h"

namespace shell {
namespace {

// Where an installed bundle of this name would be; nothing for a name that leaves the folder.
std::optional<base::Path> InstalledPath(const std::string& bundleName) {
  return base::Confine(Assets::LOCAL_ASSETBUNDLE_DIR(), bundleName);
}

// For the next crash report; a failing reporter is logged.
void ReportCrash(const std::exception& error) {
  engine::Guarded([&] { Facade().FirebaseCrashLogException(error); });
}

}  // namespace

bool AssetBundleManager::IsInstalled(const std::string& bundleName) {
  const std::optional<base::Path> file = InstalledPath(bundleName);
  std::error_code ignored;
  return file && std::filesystem::is_regular_file(*file, ignored);
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::OpenInstalled(const std::string& bundleName) {
  try {
    return engine::AssetBundle::OpenFile(*InstalledPath(bundleName));
  } catch (const base::Error& error) {
    engine::Log::Error(error.what());
    return nullptr;
  }
}

std::shared_ptr<engine::BundleOpening> AssetBundleManager::OpenInBackground(const std::string& bundleName) {
  if (IsInstalled(bundleName)) return engine::AssetBundle::OpenFileAsync(*InstalledPath(bundleName));
  // The packaged folder refuses a name that leads outside it.
  return engine::AssetBundle::OpenPackagedAsync(std::string(Assets::Bundles) + "/" + bundleName);
}

void AssetBundleManager::StoreLuaBundle(const std::string& bundleName, std::shared_ptr<engine::AssetBundle> bundle) {
  std::shared_ptr<engine::AssetBundle>& cached = _luaBundleList[bundleName];
  // Two opens of a packaged bundle may overlap; the later one takes the place of the earlier.
  if (cached && cached != bundle) cached->Unload(true);
  cached = std::move(bundle);
  if (!cached) ReportCrash(base::Error("Failed to load AssetBundle: " + bundleName));
}

engine::Routine AssetBundleManager::LoadLuaAssetbundle(std::string bundleName) {
  if (const auto cached = _luaBundleList.find(bundleName); cached != _luaBundleList.end()) {
    if (cached->second) cached->second->Unload(true);
    _luaBundleList.erase(cached);
  }
  if (IsInstalled(bundleName)) {
    StoreLuaBundle(bundleName, OpenInstalled(bundleName));
    co_return;
  }
  const std::shared_ptr<engine::BundleOpening> opening = OpenInBackground(bundleName);
  co_await std::shared_ptr<const engine::Waitable>(opening);
  if (!opening->error().empty()) engine::Log::Error(opening->error());
  StoreLuaBundle(bundleName, opening->bundle());
}

std::shared_ptr<reflect::ByteArray> AssetBundleManager::LoadLuaScriptAsset(const std::string& bundleName,
                                                                           const std::string& path) {
  if (!_luaBundleList.contains(bundleName)) StartRoutine(LoadLuaAssetbundle(bundleName));
  const auto cached = _luaBundleList.find(bundleName);
  if (cached == _luaBundleList.end()) {
    ReportCrash(base::Error("Error! Object '" + bundleName + "' is null, can't load lua script"));
    return nullptr;
  }
  if (!cached->second) return nullptr;
  try {
    const std::shared_ptr<reflect::Object> asset =
        cached->second->LoadAsset(PathPrefix + path, &reflect::TypeOf<engine::TextAsset>());
    const auto* text = dynamic_cast<const engine::TextAsset*>(asset.get());
    return text ? text->bytes() : nullptr;
  } catch (const std::exception& error) {
    ReportCrash(error);
    return nullptr;
  }
}

}  // namespace shell
