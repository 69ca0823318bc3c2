#include "shell/assets/asset_bundle_manager.h"

#include "shell/assets/assets.h"

namespace shell {

void AssetBundleManager::Init() {
  Assets::SetResidencyQuery([](const std::string& name) {
    const AssetBundleManager* manager = Existing();
    return manager && manager->IsBundleResident(name);
  });
}

void AssetBundleManager::SetAssetBundleResident(const std::string& name, bool resident) {
  if (resident) {
    _residentBundleList.insert(name);
  } else {
    _residentBundleList.erase(name);
  }
}

void AssetBundleManager::SetAssetBundlesResident(const std::vector<std::string>& names, bool resident) {
  for (const std::string& name : names) SetAssetBundleResident(name, resident);
}

bool AssetBundleManager::IsBundleResident(const std::string& name) const {
  return name == "lua.assetbundle" || _residentBundleList.contains(name);
}

engine::Routine AssetBundleManager::Cleanup() {
  _residentBundleList.clear();
  co_return;
}

}  // namespace shell
