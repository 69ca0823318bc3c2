#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_requests.h"
#include "shell/assets/bundle_request.h"

namespace shell {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

void WebBundleRequest::Load() {
  if (url.starts_with(kFileScheme)) _request = engine::AssetBundle::OpenFileAsync(url.substr(kFileScheme.size()));
  _loadState = LoadState::Loading;
}

bool WebBundleRequest::Update() {
  if (isDone()) {
    Complete();
    return false;
  }
  if (_loadState != LoadState::Loading) return true;
  if (!_request) {
    error = "request = null";
    SetLoadState(LoadState::Loaded);
    return false;
  }
  if (!_request->IsDone()) return true;
  asset = _request->bundle();
  if (!asset) error = "assetBundle = null";
  SetLoadState(LoadState::Loaded);
  return false;
}

void WebBundleRequest::Unload() {
  _request = nullptr;
  _loadState = LoadState::Unload;
  BundleRequest::Unload();
}

float WebBundleRequest::progress() const {
  if (isDone()) return 1;
  return _loadState == LoadState::Init || !_request ? 0 : _request->progress();
}

}  // namespace shell
