/*
 * Looks up symbol templates with `find`, so an unknown name never enters the map.
 */
#include "shell/ui/bonus_reel_config.h"

namespace shell {

std::shared_ptr<engine::SceneObject> BonusReelConfig::GetPrefabByName(const std::string& name) const {
  const auto found = symbolList.find(name);
  return found == symbolList.end() ? nullptr : found->second;
}

}  // namespace shell
