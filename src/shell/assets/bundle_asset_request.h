// The asset manager's requests for an asset inside a bundle. A loaded one holds a reference on its bundle's request
// and on those of the bundle's direct dependencies until it is unloaded.
#pragma once

#include <memory>
#include <vector>

#include "shell/assets/bundle_request.h"

namespace engine {
class AssetLoading;
}

namespace shell {

class BundleAssetRequest : public AssetRequest {
 public:
  explicit BundleAssetRequest(std::string bundleName) : assetBundleName(std::move(bundleName)) {}

  // Opens the bundles and loads the asset at once. A missing asset is no error.
  void Load() override;

  // Gives back the bundles; the asset object goes with its bundle.
  void Unload() override;

  std::string assetBundleName;  // With ".assetbundle".
  std::shared_ptr<BundleRequest> bundle;
  std::vector<std::shared_ptr<BundleRequest>> children;  // In the order of the manifest.
};

class BundleAssetAsyncRequest : public BundleAssetRequest {
 public:
  using BundleAssetRequest::BundleAssetRequest;

  // Queues the bundles; the asset is loaded once they are open.
  void Load() override;
  bool Update() override;
  void LoadImmediate() override;
  void Unload() override;
  float progress() const override;

 private:
  std::shared_ptr<engine::AssetLoading> _request;  // Once the bundles are open.
};

}  // namespace shell
