#include "shell/assets/scene_asset_request.h"

#include <filesystem>

#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/scene_asset.h"
#include "engine/system/log.h"
#include "shell/assets/assets.h"

namespace shell {

SceneAssetRequest::SceneAssetRequest(const std::string& path, bool additive)
    : loadSceneMode(additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single),
      sceneName(std::filesystem::path(path).stem().string()) {
  url = path;
  assetType = &reflect::TypeOf<engine::SceneAsset>();
  Assets::GetAssetBundleName(path, assetBundleName);
}

void SceneAssetRequest::OpenBundles(bool async) {
  const auto open = async ? &Assets::LoadBundleAsync : &Assets::LoadBundle;
  bundle = open(assetBundleName, url);
  for (const std::string& child : Assets::GetChildren(assetBundleName)) {
    if (auto request = open(child, url)) children.push_back(std::move(request));
  }
}

std::string SceneAssetRequest::StartScene() {
  try {
    if (!bundle) {
      if (!engine::SceneAsset::LoadByName(sceneName, loadSceneMode)) return "no open bundle has the scene " + sceneName;
      return {};
    }
    const std::shared_ptr<engine::AssetBundle> opened = bundle->assetBundle();
    if (!opened) return "bundle == null";
    const auto scene = std::dynamic_pointer_cast<engine::SceneAsset>(opened->LoadAsset(PathPrefix + url, assetType));
    if (!scene) return "no scene " + url + " in " + assetBundleName;
    scene->Load(loadSceneMode);
    return {};
  } catch (const base::Error& failure) {
    return failure.what();
  }
}

void SceneAssetRequest::Load() {
  if (!assetBundleName.empty()) OpenBundles(false);
  error = StartScene();
  if (!error.empty()) engine::Log::Error(error);
  SetLoadState(LoadState::Loaded);
}

void SceneAssetRequest::Unload() {
  if (bundle) bundle->Release();
  bundle = nullptr;
  for (const std::shared_ptr<BundleRequest>& child : children) child->Release();
  children.clear();
  for (const std::shared_ptr<SceneAssetRequest>& additive : std::exchange(additives, {})) additive->Unload();
  engine::World& world = engine::Slot<engine::World>();
  if (world.IsSceneLoaded(sceneName)) world.UnloadScene(sceneName);
  _loadState = LoadState::Unload;
}

void SceneAssetAsyncRequest::Load() {
  if (!assetBundleName.empty()) OpenBundles(true);
  _loadState = LoadState::Loading;
}

bool SceneAssetAsyncRequest::Update() {
  if (isDone()) {
    Complete();
    return false;
  }
  if (_loadState == LoadState::Init) return true;
  if (!_sceneStarted) {
    std::vector<const BundleRequest*> bundles;
    if (bundle) bundles.push_back(bundle.get());
    for (const auto& child : children) bundles.push_back(child.get());
    for (const BundleRequest* opening : bundles) {
      if (!opening->isDone()) return true;
      if (!opening->assetBundle()) {
        error = "bundle == null";
        SetLoadState(LoadState::Loaded);
        return false;
      }
    }
    error = StartScene();
    _sceneStarted = error.empty();
    if (!_sceneStarted) {
      SetLoadState(LoadState::Loaded);
      return false;
    }
  }
  // A scene arrives at the end of the frame in which it was asked for.
  if (!engine::Slot<engine::World>().IsSceneLoaded(sceneName)) return true;
  SetLoadState(LoadState::Loaded);
  return false;
}

float SceneAssetAsyncRequest::progress() const {
  if (isDone()) return 1;
  if (_loadState == LoadState::Init) return 0;
  if (_sceneStarted) return 0.3F;
  float opened = bundle ? bundle->progress() : 1;
  for (const auto& child : children) opened += child->progress();
  return 0.3F * opened / static_cast<float>(1 + children.size());
}

}  // namespace shell
