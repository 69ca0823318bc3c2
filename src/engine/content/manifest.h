// Which bundles each bundle needs: the entry "AssetBundleManifest" of the manifest bundle, a JSON object from each
// bundle's file name to the names of the bundles it uses directly.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace engine {

class AssetBundleManifest final : public Asset {
 public:
  static constexpr std::string_view kEntryName = "AssetBundleManifest";

  // Throws `base::Error` for text that is not such an object.
  static std::shared_ptr<AssetBundleManifest> Parse(std::string_view json);

  // In the order of their names.
  std::vector<std::string> GetAllAssetBundles() const;

  // Empty for a bundle that the manifest lacks.
  const std::vector<std::string>& GetDirectDependencies(std::string_view bundle) const;

  // Those of the dependencies too, each once, nearest first.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> _dependencies;
};

}  // namespace engine
