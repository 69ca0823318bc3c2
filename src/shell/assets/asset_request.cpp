/*
 * Carries a plain request from loading to release and tells its holder once when it is finished.
 * `Load` works synchronously and ends in `Loaded` even when it fails, so the result is read from
 * `asset` and `error`, not from the state. Both `SetLoadState` and `Update` go through `Complete`,
 * which empties the callback before running it.
 */
#include "shell/assets/asset_request.h"

#include <filesystem>
#include <utility>

#include "engine/scene/asset.h"
#include "engine/system/log.h"
#include "shell/assets/assets.h"

namespace shell {
namespace {

// Templates stay: copies made from them may still be in the scene.
void ReleaseAssetObject(reflect::Object& object) {
  if (auto* asset = dynamic_cast<engine::Asset*>(&object)) asset->Destroy();
}

}  // namespace

void AssetRequest::SetLoadState(LoadState state) {
  // The callback runs before the state is stored, so during a first load it still sees `isDone()`
  // as false.
  if (state != _loadState && state == LoadState::Loaded) Complete();
  _loadState = state;
}

void AssetRequest::Complete() {
  // Taken first, so that the callback runs once even when it loads this request again.
  const base::Callback<void(AssetRequest&)> callback = std::exchange(completed, nullptr);
  if (callback) engine::Guarded([&] { callback(*this); });
}

void AssetRequest::Load() {
  std::error_code ignored;
  if (!std::filesystem::exists(url, ignored)) {
    error = "error! file not exist:" + url;
  } else if (const Assets::Settings& settings = Assets::settings(); settings.development && settings.assetLoader) {
    asset = settings.assetLoader(url, *assetType);
    if (!asset) error = "error! file not exist:" + url;
  }
  SetLoadState(LoadState::Loaded);
}

void AssetRequest::Unload() {
  if (!asset) return;
  if (!Assets::settings().development) ReleaseAssetObject(*asset);
  asset = nullptr;
  _loadState = LoadState::Unload;
}

bool AssetRequest::Update() {
  if (!isDone()) return true;
  // Serves a callback that was attached after the request had already finished.
  Complete();
  return false;
}

void AssetRequest::PutOrRemoveDLog(const std::string& path, bool put) {
  if (!Assets::settings().gBundleRefDebug) return;
  if (path.empty()) {
    DebugRef["base_load xxx "] = 1;
    return;
  }
  // A new path starts from 0, so one load makes 1 and its release brings it back to 0, which
  // removes the entry.
  const int32_t count = DebugRef[path] += put ? 1 : -1;
  if (count <= 0) DebugRef.erase(path);
}

}  // namespace shell
