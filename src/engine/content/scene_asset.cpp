/*
 * Loads a scene by handing the world a callback that copies the scene's roots into it.
 */
#include "engine/content/scene_asset.h"

#include "engine/content/asset_bundle.h"
#include "engine/content/instantiate.h"
#include "engine/system/slots.h"

namespace engine {

void SceneAsset::Load(LoadSceneMode mode) const {
  Slot<World>().LoadScene(name, mode, [roots = _roots] { InstantiateAll(roots, nullptr); });
}

bool SceneAsset::LoadByName(std::string_view name, LoadSceneMode mode) {
  const std::string fileName = std::string(name) + ".scene";
  // Bundles are tried in the order they were opened, so the first one that has the scene wins.
  for (const auto& bundle : AssetBundle::GetAllOpen()) {
    const auto found = bundle->LoadAsset(fileName, &reflect::TypeOf<SceneAsset>());
    if (found) {
      static_cast<SceneAsset&>(*found).Load(mode);
      return true;
    }
  }
  return false;
}

}  // namespace engine
