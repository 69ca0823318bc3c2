// The asset manager's requests for bundles: opened at once from a file, in the background from a file, or fetched
// from an address. The opened bundle is the request's `asset`.
#pragma once

#include "shell/assets/asset_request.h"

namespace engine {
class AssetBundle;
class BundleOpening;
}  // namespace engine

namespace engine::http {
class Request;
}

namespace shell {

class BundleRequest : public AssetRequest {
 public:
  // Null unless the bundle is open.
  std::shared_ptr<engine::AssetBundle> assetBundle() const;

  void Load() override;

  // Takes every object loaded from the bundle with it. A request whose bundle never opened stays as it is.
  void Unload() override;
};

class BundleAsyncRequest : public BundleRequest {
 public:
  void Load() override;
  bool Update() override;
  void LoadImmediate() override;
  void Unload() override;
  float progress() const override;

 private:
  std::shared_ptr<engine::BundleOpening> _request;
};

// A bundle fetched from an address, then opened in the background; a "file://" address is opened like a file.
class WebBundleRequest : public BundleRequest {
 public:
  void Load() override;
  bool Update() override;
  void LoadImmediate() override {}
  void Unload() override;
  float progress() const override;

 private:
  std::shared_ptr<engine::http::Request> _download;
  std::shared_ptr<engine::BundleOpening> _request;
};

}  // namespace shell
