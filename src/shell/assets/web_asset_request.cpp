/*
 * Fetches an asset over HTTP and turns the reply into an audio clip, a texture, or plain bytes and
 * text. Load sends the request, Update returns true while the reply is awaited and then hands it
 * to Take, and Unload drops both asset and request so that a later Load starts afresh.
 */
#include "shell/assets/web_asset_request.h"

#include "base/error.h"
#include "engine/audio/audio_clip.h"
#include "engine/http/request.h"
#include "engine/render/texture.h"

namespace shell {

void WebAssetRequest::Load() {
  // A request that is still held is reused, so a second Load before Unload sends nothing.
  if (!_www) {
    _www = std::make_shared<engine::http::Request>(url);
    _www->Send();
  }
  _loadState = LoadState::Loading;
}

bool WebAssetRequest::Update() {
  if (isDone()) {
    Complete();
    return false;
  }
  if (_loadState != LoadState::Loading) return true;
  if (!_www) {
    error = "www == null";
  } else if (!_www->IsDone()) {
    return true;
  } else {
    Take(*_www);
  }
  SetLoadState(LoadState::Loaded);
  return false;
}

void WebAssetRequest::Take(engine::http::Request& www) {
  if (www.result() != engine::http::Result::Success) {
    error = www.error();
  } else if (assetType == &reflect::TypeOf<engine::AudioClip>()) {
    asset = std::make_shared<engine::AudioClip>(std::string(www.text()));
  } else if (assetType == &reflect::TypeOf<engine::Texture>()) {
    // A failed decode becomes the request's error, so Update still reaches Loaded.
    try {
      asset = engine::Texture::Decode(www.text(), true);
    } catch (const base::Error& failure) {
      error = failure.what();
    }
  } else {
    bytes = www.data();
    text = std::string(bytes->view());
  }
}

void WebAssetRequest::Unload() {
  // The cast gives null for an empty asset, so Unload may run before anything has loaded.
  if (auto* made = dynamic_cast<engine::Asset*>(asset.get())) made->Destroy();
  asset = nullptr;
  if (_www) _www->Dispose();
  _www = nullptr;
  _loadState = LoadState::Unload;
}

float WebAssetRequest::progress() const {
  if (isDone()) return 1;
  if (_loadState == LoadState::Init || !_www) return 0;
  return _www->downloadProgress();
}

}  // namespace shell
