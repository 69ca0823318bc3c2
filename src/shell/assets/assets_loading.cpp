// The asset manager's loads and unloads. Each load adds a reference to the request that it answers and each unload
// takes one back; the step of assets_step.cpp does the rest.
#include "base/files.h"
#include "engine/system/log.h"
#include "shell/assets/assets_state.h"
#include "shell/assets/bundle_asset_request.h"

namespace shell {
namespace {

// Reuses the request in AssetRequests only while the path has a bundle name and that bundle still
// has a request. Otherwise a new request takes over the path, so a path whose bundle has been
// closed is loaded afresh.
std::shared_ptr<AssetRequest> LoadAssetOf(const std::string& path, const reflect::Type& type, bool async) {
  AssetsState& state = State();
  std::string bundleName;
  Assets::GetAssetBundleName(path, bundleName);
  const auto current = state.AssetRequests.find(path);
  if (current != state.AssetRequests.end() && !bundleName.empty() && state.BundleRequests.contains(bundleName)) {
    std::shared_ptr<AssetRequest> request = current->second;
    // A synchronous caller expects the asset on return, so a background load that is still running
    // is finished on the spot.
    if (!async && !request->isDone()) request->LoadImmediate();
    request->Retain();
    // A holder again, so it must not be unloaded in the next step.
    state.UnusedAssets.Remove(*request);
    // Even a finished request goes back on this list. The next StepAssets updates it once more,
    // which makes a finished BundleAssetAsyncRequest run Complete, and then moves it to
    // LoadedAssets if it has no error.
    state.LoadingAssets.Add(request);
    return request;
  }

  std::shared_ptr<AssetRequest> request;
  if (bundleName.empty()) {
    engine::Log::Warning("@halvane Didn't find assetBundleName for [" + path + "]");
    request = std::make_shared<AssetRequest>();
  } else if (async) {
    request = std::make_shared<BundleAssetAsyncRequest>(bundleName);
  } else {
    request = std::make_shared<BundleAssetRequest>(bundleName);
  }
  // Set before Load, which reads url both as the entry to load and as the holder's name that it
  // passes to the bundles.
  request->name = request->url = path;
  // Only the address is kept, so the type must outlive the request.
  request->assetType = &type;
  if (current != state.AssetRequests.end()) {
    // The old request has to leave the table first, because emplace does not overwrite an existing
    // key. It waits in PendIngAssets until Sweep deals with it.
    state.PendIngAssets.push_back(current->second);
    state.AssetRequests.erase(current);
  }
  state.AssetRequests.emplace(path, request);
  state.LoadingAssets.Add(request);
  request->Load();
  request->Retain();
  return request;
}

bool IsAddress(std::string_view location) {
  for (const std::string_view scheme : {"http://", "https://", "file://", "ftp://"}) {
    if (location.starts_with(scheme)) return true;
  }
  return false;
}

// Returns null for an empty name only. A name that is refused further down still yields a request,
// with its error set.
std::shared_ptr<BundleRequest> LoadBundleOf(const std::string& bundleName, bool async) {
  AssetsState& state = State();
  if (bundleName.empty()) {
    engine::Log::Error("bundle == null");
    return nullptr;
  }
  const std::string folder = Assets::GetDataPath(bundleName);
  const std::string location = folder + bundleName;
  if (const auto open = state.BundleRequests.find(bundleName); open != state.BundleRequests.end()) {
    std::shared_ptr<BundleRequest> request = open->second;
    request->Retain();
    // This also opens a request that still waits in ToloadBundles; StepBundles later skips that
    // queue entry because its state is no longer Init.
    if (!async && !request->isDone()) request->LoadImmediate();
    state.UnusedBundles.Remove(*request);
    return request;
  }

  std::shared_ptr<BundleRequest> request;
  const bool web = IsAddress(location);
  // The address is tested before `async`, so a synchronous call for one gets a WebBundleRequest
  // too.
  if (web) {
    request = std::make_shared<WebBundleRequest>();
  } else if (async) {
    request = std::make_shared<BundleAsyncRequest>();
  } else {
    request = std::make_shared<BundleRequest>();
  }
  request->url = location;
  request->name = bundleName;
  // Registered before the outcome is known, so later calls for the name share this request, even a
  // failed one, until StepBundles removes it.
  state.BundleRequests.emplace(bundleName, request);
  if (!web && !base::Confine(folder, bundleName)) {
    // The name came with the content; it must not reach a file outside the bundle folders.
    engine::Log::Error("A bundle name leaves its folder: " + bundleName);
    request->error = location + " LoadFromFile failed.";
    request->SetLoadState(LoadState::Loaded);
  } else if (state.settings.MAX_BUNDLES_PERFRAME > 0 && (async || web)) {
    // With a cap set, background and web opens wait here for StepBundles. A synchronous open of a
    // local file never waits, and with a cap of 0 nothing does.
    state.ToloadBundles.push_back(request);
  } else {
    request->Load();
    state.LoadingBundles.Add(request);
    Assets::LogFormat("LoadBundle: {0}", location);
  }
  request->Retain();
  return request;
}

}  // namespace

std::shared_ptr<AssetRequest> Assets::LoadAsset(const std::string& path, const reflect::Type& type) {
  return LoadAssetOf(path, type, false);
}

std::shared_ptr<AssetRequest> Assets::LoadAssetAsync(const std::string& path, const reflect::Type& type) {
  return LoadAssetOf(path, type, true);
}

// Only gives back the reference. The asset stays in LoadedAssets, ready for reuse, until a Sweep
// finds it unused.
void Assets::UnloadAsset(AssetRequest& asset, const std::string& path) {
  asset.Release();
  asset.PutOrRemoveDLog(path, false);
}

// Unlike UnloadAsset, this does not wait for a Sweep: an asset without holders goes to
// UnusedAssets now and is unloaded in the next StepAssets.
void Assets::UnloadAssetBundle(AssetRequest& asset, const std::string& path) {
  AssetsState& state = State();
  asset.Release();
  asset.PutOrRemoveDLog(path, false);
  asset.UpdateRequires();
  if (asset.IsUnused() && state.UnusedAssets.Add(Share(asset))) state.LoadedAssets.Remove(asset);
}

// Unloads nothing itself. It sets a flag that the next StepAssets answers with one Sweep, so it
// may be called from within a step.
void Assets::RemoveUnusedAssets() {
  AssetsState& state = State();
  state.settings.updateUnusedAssetsNow = true;
  state.dumpBundles = true;
}

std::shared_ptr<BundleRequest> Assets::LoadBundle(const std::string& bundleName, const std::string& childPath) {
  std::shared_ptr<BundleRequest> request = LoadBundleOf(bundleName, false);
  if (request) request->PutOrRemoveDLog(childPath, true);
  return request;
}

std::shared_ptr<BundleRequest> Assets::LoadBundleAsync(const std::string& bundleName, const std::string& childPath) {
  std::shared_ptr<BundleRequest> request = LoadBundleOf(bundleName, true);
  if (request) request->PutOrRemoveDLog(childPath, true);
  return request;
}

// The bundle is closed later, once StepBundles finds it both done and unused.
void Assets::UnloadBundle(BundleRequest& bundle) { bundle.Release(); }

}  // namespace shell
