// The door through which scripts, localization and the Lua host reach content bundles. It forwards loads and unloads
// to the asset manager, opens the launch screen's bundle before that manager is set up, sets it up with the asset map,
// keeps the Lua script bundles open in a cache of its own, keeps the bundles that stay open while nobody holds them,
// answers the scripts' hot-update questions and pumps the shared GET queue once a frame. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/callback.h"
#include "engine/scene/routine.h"
#include "reflect/byte_array.h"
#include "shell/core/singleton.h"

namespace engine {
class AssetBundle;
class BundleOpening;
}  // namespace engine

namespace shell {

class AssetRequest;
class BundleRequest;
class FileResourceWebRequester;

class AssetBundleManager final : public MonoSingleton<AssetBundleManager> {
 public:
  static constexpr int MAX_ASSETBUNDLE_CREATE_NUM = 10;
  static constexpr const char* PathPrefix = "Assets/AssetsPackage/";

  // The launch screen's template, or null.
  using LaunchUICallback = base::Callback<void(std::shared_ptr<engine::SceneObject>)>;

  // Answers the asset manager's question of which bundles stay.
  void Init() override;

  // These forward to the asset manager, which owns the requests; a null type is the text asset's.
  std::shared_ptr<AssetRequest> LoadAsset(const std::string& assetPath, const reflect::Type* assetType);
  std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& assetPath, const reflect::Type* assetType);
  void UnloadAsset(AssetRequest& request, const std::string& path);
  void UnloadAssetAndBundle(AssetRequest& request, const std::string& path);
  std::shared_ptr<BundleRequest> LoadAssetBundle(const std::string& name);
  std::shared_ptr<BundleRequest> LoadAssetBundleAsync(const std::string& name);
  void UnloadBundle(BundleRequest& request);

  // Lets go of all that the asset manager holds, forgets the Lua bundles without unloading them one by one, then
  // unloads every open bundle, with the objects loaded from them when `unloadAllObj` is set.
  void UnLoadAllBundle(bool unloadAllObj);

  // Sweeps unused assets, and forgets the GET queue's table of transfers in flight.
  void UnloadAllUnusedResidentAssetBundles();

  // A set, not a count: marking a bundle twice and unmarking it once leaves it unmarked.
  void SetAssetBundleResident(const std::string& name, bool resident);
  void SetAssetBundlesResident(const std::vector<std::string>& names, bool resident);

  // The asset manager asks this before it unloads a bundle that nobody holds. The Lua bundle always stays.
  bool IsBundleResident(const std::string& name) const;

  // Forgets every resident bundle, in its first step.
  engine::Routine Cleanup();

  // Opens "launch.assetbundle", installed or else packaged, and hands "UILaunch.prefab" to the callback; the bundle
  // is unloaded a frame later, leaving the template.
  engine::Routine LoadLaunchUI(LaunchUICallback loadCallback);

  // Sets the asset manager up with the asset map and empties the resident set. Without the map's bundle nothing can
  // be found: `initialized()` then stays false and the error is logged.
  engine::Routine Initialize();
  bool initialized() const { return _initialized; }

  // Opens a script bundle into the cache, in place of the one cached under its name. An installed bundle is open when
  // the first step returns; a packaged one arrives a few frames later.
  engine::Routine LoadLuaAssetbundle(std::string bundleName);

  // The bytes of a script asset, or null, which the crash reporter hears of. A bundle that is not cached is opened.
  std::shared_ptr<reflect::ByteArray> LoadLuaScriptAsset(const std::string& bundleName, const std::string& path);

  // The hot-update questions. The server's list answers while there is one, else the installed one.
  std::string GetClientAppVersion() const;
  int GetAssetBundleSize(const std::string& name) const;
  uint32_t GetRemoteBundleCRC(const std::string& name) const;
  bool CheckAssetBundleInInstallPackage(const std::string& name) const;
  bool CheckDynamicAssetBundleNeedToDownloadNew(const std::string& name) const;

  // Puts the bundle back among those for scripts to fetch, with its installed entry; no file is deleted.
  void DeleteBundleDownLoad(const std::string& name);

  // Queues the download of a bundle, from the server's folder + `isDynamic` (a sub-path) + `fileName`, into the
  // download cache; null without a server address. The caller polls it and moves the file into place.
  std::shared_ptr<FileResourceWebRequester> HttpDownloadDynamicAssetBundleAsync(const std::string& fileName,
                                                                                uint32_t crc,
                                                                                const std::string& isDynamic,
                                                                                bool isFragment, int fragmentSize);

  // The script bundles by name; an entry may hold no bundle, when it could not be opened.
  const std::unordered_map<std::string, std::shared_ptr<engine::AssetBundle>>& luaBundles() const {
    return _luaBundleList;
  }

 private:
  void Update() override;

  // Installed when the persistent folder has it, else packaged; null when the name leaves the bundle folders.
  static std::shared_ptr<engine::BundleOpening> OpenInBackground(const std::string& bundleName);
  static std::shared_ptr<engine::AssetBundle> OpenInstalled(const std::string& bundleName);
  static bool IsInstalled(const std::string& bundleName);

  void StoreLuaBundle(const std::string& bundleName, std::shared_ptr<engine::AssetBundle> bundle);

  std::unordered_map<std::string, std::shared_ptr<engine::AssetBundle>> _luaBundleList;
  std::unordered_set<std::string> _residentBundleList;
  bool _initialized = false;
};

}  // namespace shell
