// The asset manager: it turns asset paths into bundles through the asset map, loads assets and bundles for holders
// that count their references, and lets go of what nobody holds any more. All its state lives in the running player's
// slots; its component, on the persistent object "Assets", runs the per-frame step. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/callback.h"
#include "base/format.h"
#include "engine/scene/component.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "reflect/type.h"

namespace engine {
class AssetBundleManifest;
enum class NetworkReachability;
namespace http {
class Request;
}
}  // namespace engine

namespace shell {

class AssetBundleCrcInfo;
class AssetRequest;
class AssetsPathMapping;
class CrcInfoItem;
class BundleRequest;
class Downloader;
class SceneAssetRequest;
class Versions;
struct BundleRef;

// How a downloaded file is checked.
enum class VerifyBy { Size = 0, CRC = 1 };

class Assets final : public engine::Component {
 public:
  static constexpr const char* Bundles = "assetbundles";
  static constexpr const char* Versions = "Versions.bundle";
  static constexpr const char* KVersions = "version";
  static constexpr const char* TAG = "[qTrovels Core]";
  static constexpr const char* CRC_FILE_NAME = "assetbundles_crc_v2.list";

  using AssetLoader = base::Callback<std::shared_ptr<reflect::Object>(const std::string& path, const reflect::Type&)>;
  using PathCallback = base::Callback<void(const std::string& path)>;

  // Read and written in place.
  struct Settings {
    bool gBundleRefDebug = false;  // The per-request tally of loads and releases.
    AssetLoader assetLoader;       // What a plain request loads through in development mode.
    PathCallback onAssetLoaded;
    PathCallback onAssetUnloaded;
    VerifyBy verifyBy = VerifyBy::CRC;
    bool development = false;  // Plain requests use `assetLoader`, and unloading keeps the asset objects.
    bool updateAll = false;
    bool loggable = false;  // Lets the manager's own lines through.
    std::string downloadURL;
    std::string basePath;    // The packaged bundle folder, ending with "/".
    std::string updatePath;  // The persistent bundle folder, ending with "/".
    std::vector<std::string> patches4Init;
    std::vector<std::string> searchPaths;
    bool updateUnusedAssetsImmediate = false;  // Sweep in every step.
    bool updateUnusedAssetsNow = false;        // Sweep in the next step.
    std::string platform;
    std::string localProtocol;      // The scheme of packaged files where the platform needs one.
    int MAX_BUNDLES_PERFRAME = 10;  // Background bundle opens in progress at most; 0 or below starts them at once.
    std::vector<std::string> ActiveVariants;
  };
  static Settings& settings();

  // Takes the settings that are still empty from the player, makes the component on its first call and parses the
  // map. Throws `base::Error` for a key that the map repeats.
  static void Initialize(std::string_view content, int max);
  // For a start that waits for downloads of its own; this shell has none, so it does nothing and never calls back.
  static void Initialize(const base::Callback<void(const std::string& error)>& /*completed*/) {}

  // Empty for a platform without bundles of its own.
  static std::string GetPlatformForAssetBundles(engine::Platform platform);

  // The persistent folder when the bundle is there, else the packaged one.
  static std::string GetDataPath(std::string_view bundleName);
  static std::string GetAssetsPath(std::string_view path);
  static std::string GetLocalURL(std::string_view filename);

  // These two write only while `loggable`; the first adds `TAG`.
  static void Log(std::string_view text);
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    if (settings().loggable) engine::Log::Info(base::Format(format, args...));
  }

  // The asset map: one line per asset, the bundle's name without ".assetbundle", a comma and the asset's key.
  static bool UseMappingShortV2() { return true; }

  // Replaces the map. A line without a comma, or with nothing after it, is logged and skipped; a repeated key throws
  // `base::Error` and leaves the lines before it in the map.
  static void ReloadVersions(std::string_view content);
  // Keyed by each asset's name as it stands, not by its digest; nothing in the shell calls it.
  static void ReloadVersions(const AssetsPathMapping& mapping);

  // The last `encodeLen` hexadecimal digits of the MD5 of `text`.
  static std::string ComputeMD5(std::string_view text, int encodeLen);

  // Takes the key length from the first key that it sees, for the rest of the run.
  static std::string EncodeAssetResPath(std::string key);
  static int encodeLength();

  // Answers `path` and sets `bundleName`, with ".assetbundle", or empties it when no bundle holds the path.
  static std::string GetSearchPath(std::string path, std::string& bundleName);
  static bool GetAssetBundleName(std::string_view path, std::string& bundleName);

  static std::vector<std::string> GetAllAssetPaths();

  // The direct dependencies of a bundle, from the manifest.
  static std::vector<std::string> GetChildren(const std::string& bundle);

  // What the update check shares with the rest of the shell.
  static std::shared_ptr<engine::AssetBundleManifest>& Manifest();
  static std::shared_ptr<AssetBundleCrcInfo>& RemoteCrcInfo();
  static std::shared_ptr<AssetBundleCrcInfo>& LocalCrcInfo();
  static std::string& DynamicServerUrl();  // Ends with "/".

  // The bundles that the update check leaves for scripts to fetch when they need them: bundle path to its entry, which
  // may be null. Each check starts a new table; null before the first.
  using DynamicAbTable = std::unordered_map<std::string, std::shared_ptr<CrcInfoItem>>;
  static std::shared_ptr<DynamicAbTable>& DynamicAbDict();

  static std::string URL_CDN_MANIFEST() { return DynamicServerUrl() + "assetbundles"; }
  static std::string URL_CDN_CRC_LIST() { return DynamicServerUrl() + "assetbundles_crc_v2.list"; }
  static std::string URL_CDN_CRC_VERSION() { return DynamicServerUrl() + "crc_version_v2.xx"; }
  static const std::string& LOCAL_ASSETBUNDLE_DIR();
  static const std::string& LOCAL_CRC_LIST_FILE_PATH();
  static const std::string& YUANDUAN_CRC_LIST_FILE_PATH();

  // Loads and unloads. Each load adds a reference to the request that it answers and each unload takes one back.
  static std::shared_ptr<AssetRequest> LoadAsset(const std::string& path, const reflect::Type& type);
  static std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& path, const reflect::Type& type);

  // The asset stays until a sweep.
  static void UnloadAsset(AssetRequest& asset, const std::string& path);

  // When nobody else holds it, the asset goes in the next step, and with it the bundles that it alone held.
  static void UnloadAssetBundle(AssetRequest& asset, const std::string& path);

  // Sweeps unused assets in the next step.
  static void RemoveUnusedAssets();

  // Null for an empty name. `childPath` names the asset on whose behalf the bundle is opened.
  static std::shared_ptr<BundleRequest> LoadBundle(const std::string& bundleName, const std::string& childPath = {});
  static std::shared_ptr<BundleRequest> LoadBundleAsync(const std::string& bundleName,
                                                        const std::string& childPath = {});
  static void UnloadBundle(BundleRequest& bundle);

  // Lets go of every loaded asset and every unused bundle in the next step, resident or not.
  static void ForceCleanUp();

  // Whether a bundle stays open when nobody holds it. The bundle manager answers it; until it does, none is.
  using ResidencyQuery = base::Callback<bool(const std::string& bundleName)>;
  static void SetResidencyQuery(ResidencyQuery query);

  // What is loaded, one line for each kind and a tab before each name.
  static std::string DumpAssets();

  static std::shared_ptr<SceneAssetRequest> LoadSceneAsync(const std::string& path, bool additive);
  static void UnloadScene(SceneAssetRequest& scene);

  // The second way of updating, by the version manifest and the resumable downloader. Nothing in the shell starts it.
  static std::string GetDownloadURL(std::string_view filename);
  // A GET whose body replaces the file.
  static std::shared_ptr<engine::http::Request> Download(const std::string& url, const std::string& filename);
  // Fetches the manifest into the temporary-cache folder and makes it the current one; then `completed` hears the
  // transfer's error, empty after a success.
  static void DownloadVersions(base::Callback<void(const std::string& error)> completed);
  // An empty manifest for a file that is missing or cannot be read, which is logged.
  static std::shared_ptr<shell::Versions> LoadVersions(const std::string& filename);
  static bool IsNewVersion(const std::string& version);
  // Makes a downloader of the new bundles of the patches, or of all when `updateAll`; false and none without any.
  static bool DownloadAll(const std::vector<std::string>& patches, std::shared_ptr<Downloader>& handler);
  static bool DownloadAll(std::shared_ptr<Downloader>& handler);
  static std::vector<BundleRef> GetNewFiles(const std::string& patch);
  static bool IsNew(const BundleRef& bundle);
  static void Pause();
  static void UnPause();
  static void OnReachablityChanged(engine::NetworkReachability reachability);
  // Steps the downloaders and drops those that are done.
  static void UpdateDownloaders();
  using VersionsLoader = base::Callback<std::shared_ptr<shell::Versions>()>;
  static VersionsLoader& versionsLoader();
  static std::shared_ptr<shell::Versions>& buildinVersions();
  static std::shared_ptr<shell::Versions>& currentVersions();
  static std::vector<std::shared_ptr<Downloader>>& Downloaders();

 private:
  void Update() override;
};

}  // namespace shell
