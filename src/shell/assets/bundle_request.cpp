#include "shell/assets/bundle_request.h"

#include "base/error.h"
#include "base/format.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_requests.h"
#include "engine/system/log.h"

namespace shell {

std::shared_ptr<engine::AssetBundle> BundleRequest::assetBundle() const {
  auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(asset);
  return bundle && bundle->isOpen() ? bundle : nullptr;
}

void BundleRequest::Load() {
  try {
    asset = engine::AssetBundle::OpenFile(url);
  } catch (const base::Error&) {
    error = url + " LoadFromFile failed.";
  }
  SetLoadState(LoadState::Loaded);
}

void BundleRequest::Unload() {
  const std::shared_ptr<engine::AssetBundle> bundle = assetBundle();
  if (!bundle) return;
  bundle->Unload(true);
  asset = nullptr;
  _loadState = LoadState::Unload;
}

void BundleAsyncRequest::Load() {
  if (_request) return;
  _request = engine::AssetBundle::OpenFileAsync(url);
  if (_request) {
    _loadState = LoadState::Loading;
    return;
  }
  // An open that cannot even start ends here, so that nobody waits for it.
  error = url + " LoadFromFile failed.";
  SetLoadState(LoadState::Loaded);
}

bool BundleAsyncRequest::Update() {
  if (isDone()) {
    Complete();
    return false;
  }
  if (_loadState != LoadState::Loading || !_request->IsDone()) return true;
  asset = _request->bundle();
  if (!asset) error = base::Format("unable to load assetBundle:{0}", url);
  SetLoadState(LoadState::Loaded);
  return false;
}

void BundleAsyncRequest::LoadImmediate() {
  Load();
  if (isDone()) return;
  _request->Finish();
  asset = _request->bundle();
  if (const auto bundle = assetBundle()) {
    engine::Log::Warning("LoadImmediate:" + bundle->name());
  } else {
    error = base::Format("unable to load assetBundle:{0}", url);
  }
  SetLoadState(LoadState::Loaded);
}

void BundleAsyncRequest::Unload() {
  _request = nullptr;
  _loadState = LoadState::Unload;
  BundleRequest::Unload();
}

float BundleAsyncRequest::progress() const {
  if (isDone()) return 1;
  return _loadState == LoadState::Init || !_request ? 0 : _request->progress();
}

}  // namespace shell
