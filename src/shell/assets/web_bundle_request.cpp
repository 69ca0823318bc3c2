/*
 * Opens an asset bundle from an address, either directly from a file or from memory after a
 * download. Load starts one of the two, and Update carries a finished download over into a bundle
 * request, then stores the bundle or an error text. Unload drops both requests before the base
 * class does its part.
 */
#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_requests.h"
#include "engine/http/request.h"
#include "shell/assets/bundle_request.h"

namespace shell {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

void WebBundleRequest::Load() {
  if (url.starts_with(kFileScheme)) {
    _request = engine::AssetBundle::OpenFileAsync(url.substr(kFileScheme.size()));
  } else {
    _download = std::make_shared<engine::http::Request>(url);
    _download->Send();
  }
  _loadState = LoadState::Loading;
}

bool WebBundleRequest::Update() {
  if (isDone()) {
    Complete();
    return false;
  }
  if (_loadState != LoadState::Loading) return true;
  // A set _request marks the second stage, so the reply is opened once and not read after its
  // disposal.
  if (_download && !_request) {
    if (!_download->IsDone()) return true;
    if (_download->result() != engine::http::Result::Success) {
      error = "assetBundle = null";
      SetLoadState(LoadState::Loaded);
      return false;
    }
    // Opened on the loading thread, like a file; the reply's copy goes at once.
    _request = engine::AssetBundle::OpenMemoryAsync(std::string(_download->text()), base::Path(url).filename());
    _download->Dispose();
  }
  if (!_request) {
    error = "request = null";
    SetLoadState(LoadState::Loaded);
    return false;
  }
  if (!_request->IsDone()) return true;
  asset = _request->bundle();
  // A bundle request can finish without a bundle; the load still ends, with the error set.
  if (!asset) error = "assetBundle = null";
  SetLoadState(LoadState::Loaded);
  return false;
}

void WebBundleRequest::Unload() {
  if (_download) _download->Dispose();
  _download = nullptr;
  _request = nullptr;
  _loadState = LoadState::Unload;
  BundleRequest::Unload();
}

float WebBundleRequest::progress() const {
  if (isDone()) return 1;
  if (_loadState == LoadState::Init) return 0;
  if (_download) return _download->downloadProgress();
  return _request ? _request->progress() : 0;
}

}  // namespace shell
