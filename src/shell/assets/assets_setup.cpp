// The asset manager's settings, its start and the state that it shares with the update check.
#include <filesystem>

#include "base/text.h"
#include "engine/content/manifest.h"
#include "engine/scene/world.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "shell/assets/assets_state.h"
#include "shell/core/app_const.h"

namespace shell {
namespace {

// Ends in a slash so that callers can append a bundle name directly.
std::string FolderPath(const base::Path& folder) { return folder.generic_string() + "/"; }

// The path is built at the first call and kept; later calls ignore `name`, so each `kept` must go
// with one name.
const std::string& KeptPath(std::optional<std::string>& kept, std::string_view name) {
  if (!kept) kept = (engine::Player::Current().folders().persistent() / name).string();
  return *kept;
}

// The error_code overload makes a failed lookup count as no file instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

AssetsState& State() { return engine::Slot<AssetsState>(); }

Assets::Settings& Assets::settings() { return State().settings; }

// May run again. The debug switch, the cap and the versions are taken anew each time, while
// folders and platform are filled in only if empty, so values set earlier stay.
void Assets::Initialize(std::string_view content, int max) {
  AssetsState& state = State();
  Settings& settings = state.settings;
  const engine::Player& player = engine::Player::Current();
  settings.loggable = engine::Preferences::GetInt(AppConst::SP_DEBUG_LOG, 0) == 1;
  settings.MAX_BUNDLES_PERFRAME = max;
  // One component is enough to drive the steps, so a later call does not add a second.
  if (!engine::Slot<engine::World>().FindComponent<Assets>()) {
    engine::SceneObject& object = engine::SceneObject::Create("Assets");
    object.AddComponent<Assets>();
    object.KeepAcrossScenes();
    // The test keeps a single subscription even if the component has to be made again.
    if (!state.lowMemoryListener) state.lowMemoryListener = engine::Player::Current().lowMemory.Add(RemoveUnusedAssets);
  }
  if (settings.basePath.empty()) settings.basePath = FolderPath(player.folders().packaged / Bundles);
  if (settings.updatePath.empty()) {
    settings.updatePath = FolderPath(player.folders().persistent() / Bundles);
    std::error_code error;
    std::filesystem::create_directories(settings.updatePath, error);
    // Not fatal: GetDataPath falls back to basePath for a bundle that is not in the update folder.
    if (error) engine::Log::Error("Cannot make " + settings.updatePath + ": " + error.message());
  }
  if (settings.platform.empty())
    settings.platform = GetPlatformForAssetBundles(engine::Slot<engine::DeviceFacts>().platform);
  if (engine::Slot<engine::DeviceFacts>().platform == engine::Platform::IOS) settings.localProtocol = "file://";
  ReloadVersions(content);
}

// Other platforms give an empty string, so Initialize asks again at its next call.
std::string Assets::GetPlatformForAssetBundles(engine::Platform platform) {
  switch (platform) {
    case engine::Platform::Android: return "Android";
    case engine::Platform::IOS: return "iOS";
    default: return {};
  }
}

// Returns the folder and not the file, chosen anew for each name at each call. With updatePath
// "/u/" and basePath "/b/", the name "x" gives "/u/" if "/u/x" is a file and "/b/" otherwise. A
// bundle downloaded during the run is therefore used the next time it is opened.
std::string Assets::GetDataPath(std::string_view bundleName) {
  const Settings& settings = State().settings;
  const bool updated = !settings.updatePath.empty() && IsFile(settings.updatePath + std::string(bundleName));
  return updated ? settings.updatePath : settings.basePath;
}

// The packaged path is returned without a test, so a result does not prove that the file exists.
std::string Assets::GetAssetsPath(std::string_view path) {
  const engine::Folders& folders = engine::Player::Current().folders();
  const base::Path updated = folders.persistent() / Bundles / path;
  return base::ReplaceAll((IsFile(updated.string()) ? updated : folders.packaged / path).string(), "\\", "/");
}

// Uses basePath alone; an updated copy in updatePath is not considered.
std::string Assets::GetLocalURL(std::string_view filename) {
  const Settings& settings = State().settings;
  return settings.localProtocol + settings.basePath + std::string(filename);
}

void Assets::Log(std::string_view text) {
  if (State().settings.loggable) engine::Log::Info(std::string(TAG).append(text));
}

// These accessors return the stored object by reference, so an assignment through one replaces it
// for everybody. The pointers are null until something sets them.
std::shared_ptr<engine::AssetBundleManifest>& Assets::Manifest() { return State().Manifest; }
std::shared_ptr<AssetBundleCrcInfo>& Assets::RemoteCrcInfo() { return State().RemoteCrcInfo; }
std::shared_ptr<AssetBundleCrcInfo>& Assets::LocalCrcInfo() { return State().LocalCrcInfo; }
std::string& Assets::DynamicServerUrl() { return State().DynamicServerUrl; }
std::shared_ptr<Assets::DynamicAbTable>& Assets::DynamicAbDict() { return State().DynamicAbDict; }

const std::string& Assets::LOCAL_ASSETBUNDLE_DIR() { return KeptPath(State().localBundleFolder, Bundles); }

const std::string& Assets::LOCAL_CRC_LIST_FILE_PATH() {
  return KeptPath(State().localCrcList, "assetbundles_crc.list");
}

const std::string& Assets::YUANDUAN_CRC_LIST_FILE_PATH() {
  return KeptPath(State().remoteCrcList, "assetbundles_crc_remote.list");
}

// Gives direct dependencies only, so a caller takes references one level deep. Without a manifest
// the list is empty and the bundle is opened alone.
std::vector<std::string> Assets::GetChildren(const std::string& bundle) {
  AssetsState& state = State();
  if (!state.Manifest) {
    // The exchange sets the flag as it reads it, so the error is logged once and not at each load.
    if (!std::exchange(state.missingManifestTold, true)) {
      engine::Log::Error("No bundle manifest is loaded, so bundles are opened without their dependencies");
    }
    return {};
  }
  return state.Manifest->GetDirectDependencies(bundle);
}

// An empty query is allowed: StepBundles tests it before the call and then treats no bundle as
// resident.
void Assets::SetResidencyQuery(ResidencyQuery query) { State().isResident = std::move(query); }

}  // namespace shell
