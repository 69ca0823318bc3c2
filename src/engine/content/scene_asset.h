// A scene from content: the roots that loading it puts into the world, as a ".scene" entry {"roots": [...]} whose
// roots are written as templates are.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace engine {

class SceneAsset final : public Asset {
 public:
  explicit SceneAsset(std::vector<std::shared_ptr<SceneObject>> roots) : _roots(std::move(roots)) {}

  // At the end of the frame, as `World::LoadScene` does, with copies of the roots. The scene is named after the asset.
  void Load(LoadSceneMode mode) const;

  // The scene of this name in the open bundles, loaded as `Load` does. False when no open bundle has it.
  static bool LoadByName(std::string_view name, LoadSceneMode mode);

  const std::vector<std::shared_ptr<SceneObject>>& roots() const { return _roots; }

 private:
  std::vector<std::shared_ptr<SceneObject>> _roots;
};

}  // namespace engine
