// The door through which scripts, localization and the Lua host reach content bundles. It keeps the bundles that stay
// open while nobody holds them. Main thread only.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/routine.h"
#include "shell/core/singleton.h"

namespace shell {

class AssetBundleManager final : public MonoSingleton<AssetBundleManager> {
 public:
  // Answers the asset manager's question of which bundles stay.
  void Init() override;

  // A set, not a count: marking a bundle twice and unmarking it once leaves it unmarked.
  void SetAssetBundleResident(const std::string& name, bool resident);
  void SetAssetBundlesResident(const std::vector<std::string>& names, bool resident);

  // The asset manager asks this before it unloads a bundle that nobody holds. The Lua bundle always stays.
  bool IsBundleResident(const std::string& name) const;

  // Forgets every resident bundle, in its first step.
  engine::Routine Cleanup();

 private:
  std::unordered_set<std::string> _residentBundleList;
};

}  // namespace shell
