// The asset manager's scene loads, and its account of what is loaded.
#include "engine/system/log.h"
#include "shell/assets/assets_state.h"
#include "shell/assets/scene_asset_request.h"

namespace shell {

// The running scene changes here, before the new one has loaded. A non-additive load takes one
// reference from the scene it replaces, and StepScenes unloads that scene once nobody holds it.
std::shared_ptr<SceneAssetRequest> Assets::LoadSceneAsync(const std::string& path, bool additive) {
  AssetsState& state = State();
  auto request = std::make_shared<SceneAssetAsyncRequest>(path, additive);
  LogFormat("LoadSceneAsync:{0}", path);
  request->Load();
  request->Retain();
  request->name = path;
  state.LoadingScenes.push_back(request);
  if (additive) {
    // The list shares ownership of the request but takes no counted reference, so an additive
    // scene can become unused while it is still listed.
    if (state._runningScene) state._runningScene->additives.push_back(request);
  } else {
    if (state._runningScene) state._runningScene->Release();
    state._runningScene = request;
  }
  return request;
}

void Assets::UnloadScene(SceneAssetRequest& scene) { scene.Release(); }

void StepScenes() {
  AssetsState& state = State();
  // Both loops walk a copy, because the body erases from the list and the callbacks may start
  // other scene loads.
  for (const std::shared_ptr<SceneAssetRequest>& request : std::vector(state.LoadingScenes)) {
    if (request->Update()) continue;
    std::erase(state.LoadingScenes, request);
    if (request->error.empty()) {
      state.SceneRequests.push_back(request);
      if (state.settings.onAssetLoaded) engine::Guarded([&] { state.settings.onAssetLoaded(request->url); });
    } else {
      engine::Log::Error(base::Format("加载失败：{0}({1})", request->url, request->error));
      // Takes back the reference that LoadSceneAsync added. A failed scene never enters
      // SceneRequests, so the loop below would not find it.
      request->Release();
      // Nothing else would give its bundles back.
      if (request->IsUnused()) request->Unload();
    }
  }
  // Copied after the first loop, so a scene that was released while loading is unloaded in the
  // same step in which it finishes.
  for (const std::shared_ptr<SceneAssetRequest>& request : std::vector(state.SceneRequests)) {
    if (!request->IsUnused()) continue;
    std::erase(state.SceneRequests, request);
    Assets::LogFormat("UnloadScene:{0}", request->url);
    if (state.settings.onAssetUnloaded) engine::Guarded([&] { state.settings.onAssetUnloaded(request->url); });
    request->Unload();
    // Only sets the flag. StepAssets has already run in this frame, so the sweep comes in the next
    // one.
    Assets::RemoveUnusedAssets();
  }
}

std::string Assets::DumpAssets() {
  const AssetsState& state = State();
  std::string text;
  if (const auto& scene = state._runningScene) {
    text += "Scene:" + scene->sceneName + "\n";
    // Counts released additive scenes too, while the lines below list only those still held: three
    // scenes with one released give "Additive:3" and two names.
    text += "Additive:" + std::to_string(scene->additives.size()) + "\n";
    for (const auto& additive : scene->additives) {
      if (!additive->IsUnused()) text += "\t" + additive->sceneName + "\n";
    }
  }
  text += "Asset:" + std::to_string(state.AssetRequests.size()) + "\n";
  for (const auto& [path, request] : state.AssetRequests) text += "\t" + path + "\n";
  text += "Bundle:" + std::to_string(state.BundleRequests.size()) + "\n";
  for (const auto& [name, request] : state.BundleRequests) text += "\t" + name + "\n";
  return text;
}

}  // namespace shell
