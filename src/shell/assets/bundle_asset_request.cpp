/*
 * Loads one asset out of its bundle and holds the bundles it needs meanwhile. Load takes a
 * reference on the main bundle and on each direct dependency, and Unload gives them back. The
 * synchronous request does all its work in Load. The asynchronous one only asks for the bundles
 * there, and its Update, called once per step, waits for them, starts the asset load and then
 * waits for that. LoadImmediate cuts this short.
 */
#include "shell/assets/bundle_asset_request.h"

#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_requests.h"
#include "shell/assets/assets.h"

namespace shell {
namespace {

std::string EntryName(const std::string& path) { return AssetRequest::PathPrefix + path; }

}  // namespace

void BundleAssetRequest::Load() {
  bundle = Assets::LoadBundle(assetBundleName, url);
  for (const std::string& child : Assets::GetChildren(assetBundleName)) {
    // An empty dependency name yields null and is left out, so later loops may use each child
    // without a test.
    if (auto request = Assets::LoadBundle(child, url)) children.push_back(std::move(request));
  }
  // `bundle` is not null here as long as assetBundleName is not empty, which LoadAssetOf ensures
  // before it makes such a request.
  const std::shared_ptr<engine::AssetBundle> opened = bundle->assetBundle();
  if (!opened) {
    error = bundle->error;
  } else {
    // A missing asset is no error; one that cannot be made is.
    try {
      asset = opened->LoadAsset(EntryName(url), assetType);
    } catch (const base::Error& failure) {
      error = failure.what();
    }
  }
  SetLoadState(LoadState::Loaded);
}

void BundleAssetRequest::Unload() {
  // The test lets Unload run on a request that was never loaded or is already unloaded.
  if (bundle) {
    bundle->Release();
    bundle->PutOrRemoveDLog(url, false);
    bundle = nullptr;
  }
  for (const std::shared_ptr<BundleRequest>& child : children) child->Release();
  children.clear();
  asset = nullptr;
  _loadState = LoadState::Unload;
}

void BundleAssetAsyncRequest::Load() {
  bundle = Assets::LoadBundleAsync(assetBundleName, url);
  for (const std::string& child : Assets::GetChildren(assetBundleName)) {
    if (auto request = Assets::LoadBundleAsync(child, url)) children.push_back(std::move(request));
  }
  _loadState = LoadState::Loading;
}

// Returns true while there is more to wait for; false makes StepAssets take the request off its
// loading list.
bool BundleAssetAsyncRequest::Update() {
  if (isDone()) {
    Complete();
    return false;
  }
  if (_loadState == LoadState::Init) return true;
  if (_request) {
    if (!_request->IsDone()) return true;
    asset = _request->asset();
    // The callback hears of the end before a missing asset is written down.
    SetLoadState(LoadState::Loaded);
    if (!asset) error = _request->error().empty() ? "asset == null" : _request->error();
    return false;
  }
  std::vector<const BundleRequest*> bundles = {bundle.get()};
  for (const auto& child : children) bundles.push_back(child.get());
  // The main bundle is checked first, then the children in order. The first one still opening ends
  // the check, so an error further down the list is noticed only later.
  for (const BundleRequest* opening : bundles) {
    if (!opening->isDone()) return true;
    if (!opening->error.empty()) {
      error = opening->error;
      SetLoadState(LoadState::Loaded);
      return false;
    }
  }
  const std::shared_ptr<engine::AssetBundle> opened = bundle->assetBundle();
  _request = opened ? opened->LoadAssetAsync(EntryName(url), assetType) : nullptr;
  if (_request) return true;
  error = "request == null";
  SetLoadState(LoadState::Loaded);
  return false;
}

void BundleAssetAsyncRequest::LoadImmediate() {
  bundle->LoadImmediate();
  for (const auto& child : children) child->LoadImmediate();
  if (const std::shared_ptr<engine::AssetBundle> opened = bundle->assetBundle()) {
    try {
      asset = opened->LoadAsset(EntryName(url), assetType);
    } catch (const base::Error& failure) {
      error = failure.what();
    }
  }
  // Once the state is Loaded, the next Update takes its first branch and no longer looks at a
  // background load in `_request`.
  SetLoadState(LoadState::Loaded);
}

void BundleAssetAsyncRequest::Unload() {
  // The background load is dropped before the base class gives back the bundle that it reads from.
  _request = nullptr;
  _loadState = LoadState::Unload;
  BundleAssetRequest::Unload();
}

// The bundles make up the first 0.3 and the asset the other 0.7. A main bundle at 1 with two
// children at 0.5 gives 0.3 * 2 / 3 = 0.2; an asset half loaded gives 0.3 + 0.35 = 0.65.
float BundleAssetAsyncRequest::progress() const {
  if (isDone()) return 1;
  if (_loadState == LoadState::Init) return 0;
  if (_request) return 0.3F + 0.7F * _request->progress();
  float opened = bundle->progress();
  for (const auto& child : children) opened += child->progress();
  return 0.3F * opened / static_cast<float>(1 + children.size());
}

}  // namespace shell
