// The asset manager's requests for a scene, from its bundle or from those already open. Only the scene loads of the
// manager make them; the game's own scenes come another way.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "shell/assets/bundle_request.h"

namespace shell {

class SceneAssetRequest : public AssetRequest {
 public:
  SceneAssetRequest(const std::string& path, bool additive);

  // Opens the bundles and loads the scene at once.
  void Load() override;

  // Gives back the bundles, then unloads the additive scenes and this one.
  void Unload() override;

  engine::LoadSceneMode loadSceneMode;
  std::string sceneName;        // The file name of the path, without its extension.
  std::string assetBundleName;  // Empty when the scene has none.
  std::vector<std::shared_ptr<SceneAssetRequest>> additives;
  std::shared_ptr<BundleRequest> bundle;
  std::vector<std::shared_ptr<BundleRequest>> children;

 protected:
  void OpenBundles(bool async);

  // Answers the error, empty when the scene is on its way.
  std::string StartScene();
};

class SceneAssetAsyncRequest : public SceneAssetRequest {
 public:
  using SceneAssetRequest::SceneAssetRequest;

  void Load() override;
  bool Update() override;
  float progress() const override;

 private:
  bool _sceneStarted = false;
};

}  // namespace shell
