// A table of asset names and their bundles that scripts build from text: one line per asset, the bundle's name, a
// comma and the asset's name. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reflect/object.h"

namespace shell {

struct ResourcesMapItem {
  std::string AssetBundleName;
  std::string AssetName;
};

class AssetsPathMapping final : public reflect::Object {
 public:
  // Adds the lines of `content`; a line with fewer than two fields is logged and skipped. Throws `base::Error` at an
  // asset name that an earlier line has, keeping the lines before it.
  void Initialize(std::string_view content);

  // False, with both names unset, for an asset that the table lacks.
  bool MapAssetPath(const std::string& assetPath, std::optional<std::string>& assetBundleName,
                    std::optional<std::string>& assetName) const;

  // In the order first seen. A bundle that the table lacks has the one shared empty list.
  const std::vector<std::string>& GetAllAssetNames(const std::string& bundleName) const;

  const std::map<std::string, ResourcesMapItem>& GetPathLookup() const { return _pathLookup; }
  const std::map<std::string, std::vector<std::string>>& GetAssetsLookup() const { return _assetsLookup; }

 private:
  std::map<std::string, ResourcesMapItem> _pathLookup;
  std::map<std::string, std::vector<std::string>> _assetsLookup;
  const std::vector<std::string> _emptyList;
};

}  // namespace shell
