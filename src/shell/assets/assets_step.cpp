// The asset manager's step in every frame: it drives the requests to their end, starts queued bundle opens under the
// cap and unloads what nobody holds.
#include "engine/system/log.h"
#include "shell/assets/assets_state.h"
#include "shell/assets/bundle_request.h"

namespace shell {
namespace {

void Notify(const Assets::PathCallback& callback, const std::string& path) {
  if (callback) engine::Guarded([&] { callback(path); });
}

// Replaced requests are unloaded at once; those still in use are forgotten, with their holders.
void Sweep(bool ignoreUnused) {
  // With `ignoreUnused` set, assets still in use are swept too. Loaded assets only move to
  // UnusedAssets here; StepAssets does the unloading.
  AssetsState& state = State();
  for (const std::shared_ptr<AssetRequest>& request : state.LoadedAssets.Snapshot()) {
    request->UpdateRequires();
    if ((request->IsUnused() || ignoreUnused) && state.UnusedAssets.Add(request)) state.LoadedAssets.Remove(*request);
  }
  // The list is emptied before the loop, so a request that is replaced meanwhile lands in a fresh
  // list and not in the one being walked.
  for (const std::shared_ptr<AssetRequest>& request : std::exchange(state.PendIngAssets, {})) {
    request->UpdateRequires();
    if (request->IsUnused() || ignoreUnused) request->Unload();
  }
}

// Finishes loads, then sweeps, then unloads. In this order an asset that the sweep finds unused is
// unloaded in the same step.
void StepAssets() {
  AssetsState& state = State();
  for (const std::shared_ptr<AssetRequest>& request : state.LoadingAssets.Snapshot()) {
    // The loops walk snapshots because callbacks may load and unload assets. An entry that has
    // left the list since then is skipped.
    if (!state.LoadingAssets.Contains(*request) || request->Update()) continue;
    state.LoadingAssets.Remove(*request);
    if (request->error.empty()) {
      Notify(state.settings.onAssetLoaded, request->url);
      state.LoadedAssets.Add(request);
    } else {
      // Takes back the reference of one load. If other callers also hold the failed request, it
      // stays until they release it.
      request->Release();
      Assets::LogFormat("加载失败：{0}\n{1}", request->url, request->error);
      if (request->IsUnused()) state.UnusedAssets.Add(request);
    }
  }

  if (state.settings.updateUnusedAssetsNow || state.settings.updateUnusedAssetsImmediate) {
    Sweep(false);
    // Only this flag is cleared; updateUnusedAssetsImmediate sweeps in every step for as long as
    // it is set.
    state.settings.updateUnusedAssetsNow = false;
  }

  for (const std::shared_ptr<AssetRequest>& request : state.UnusedAssets.Snapshot()) {
    // False if an unload callback earlier in this loop loaded this asset again, since LoadAssetOf
    // takes it off the list.
    if (!state.UnusedAssets.Remove(*request)) continue;
    Notify(state.settings.onAssetUnloaded, request->url);
    // A newer request for the same path keeps its place.
    if (const auto entry = state.AssetRequests.find(request->url);
        entry != state.AssetRequests.end() && entry->second == request) {
      state.AssetRequests.erase(entry);
    }
    // Taken off both lists before Unload, so that no later step updates or sweeps an unloaded
    // request.
    state.LoadingAssets.Remove(*request);
    state.LoadedAssets.Remove(*request);
    request->Unload();
    Assets::LogFormat("UnloadAsset:{0}", request->url);
  }
}

void StepBundles() {
  AssetsState& state = State();
  const int cap = state.settings.MAX_BUNDLES_PERFRAME;
  // Every bundle in LoadingBundles counts, including those opened without queueing: with a cap of
  // 3 and two loading, one more starts.
  while (cap > 0 && !state.ToloadBundles.empty() && static_cast<int>(state.LoadingBundles.size()) < cap) {
    const std::shared_ptr<BundleRequest> request = state.ToloadBundles.front();
    state.ToloadBundles.pop_front();
    // One that was opened at once meanwhile is not started again.
    if (request->loadState() != LoadState::Init) continue;
    request->Load();
    state.LoadingBundles.Add(request);
  }

  for (const std::shared_ptr<BundleRequest>& request : state.LoadingBundles.Snapshot()) {
    if (state.LoadingBundles.Contains(*request) && !request->Update()) state.LoadingBundles.Remove(*request);
  }

  // Gathered first: what the residency query and the log reach may open bundles.
  std::vector<std::shared_ptr<BundleRequest>> idle;
  for (const auto& [name, request] : state.BundleRequests) {
    // A bundle that lost its holders while opening is left alone until it is done.
    if (request->isDone() && request->IsUnused()) idle.push_back(request);
  }
  for (const std::shared_ptr<BundleRequest>& request : idle) {
    // A resident bundle stays in BundleRequests, so the query is asked again in each step while
    // the bundle is idle.
    if (state.isResident && state.isResident(request->name)) continue;
    if (state.UnusedBundles.Add(request)) Assets::Log("@halvane 放入UnusedBundles列表: [" + request->url + "]");
  }

  for (const std::shared_ptr<BundleRequest>& request : state.UnusedBundles.Snapshot()) {
    state.UnusedBundles.Remove(*request);
    request->Unload();
    Assets::LogFormat("!!!!!! UnloadBundle:{0}", request->url);
    if (const auto entry = state.BundleRequests.find(request->name);
        entry != state.BundleRequests.end() && entry->second == request) {
      // Erased only if the table still holds this very request; a newer one under the same name
      // stays.
      state.BundleRequests.erase(entry);
    }
  }

  if (state.settings.gBundleRefDebug) state.dumpBundles = false;
}

}  // namespace

// Bundles come last because unloading assets and scenes releases them; a bundle freed that way can
// be closed in the same frame.
void Assets::Update() {
  UpdateDownloaders();
  StepAssets();
  StepScenes();
  StepBundles();
}

// Loaded assets are only marked here and unloaded by the next StepAssets. AssetRequests is emptied
// at once, so a load made before that step creates a new request instead of reusing a marked one.
void Assets::ForceCleanUp() {
  AssetsState& state = State();
  Sweep(true);
  // Runs after Sweep, which may have released bundles by unloading replaced requests.
  for (const auto& [name, request] : state.BundleRequests) {
    if (request->isDone() && request->IsUnused()) state.UnusedBundles.Add(request);
  }
  state.dumpBundles = true;
  state.LoadedAssets.Clear();
  state.LoadingAssets.Clear();
  state.AssetRequests.clear();
}

}  // namespace shell
