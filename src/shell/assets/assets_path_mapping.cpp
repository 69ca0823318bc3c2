/*
 * Parses text lines into two tables, one from an asset name to its bundle and one from a bundle to
 * its asset names. Initialize fills both together, so each asset found by MapAssetPath is also in
 * the list that GetAllAssetNames returns for its bundle.
 */
#include "shell/assets/assets_path_mapping.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "shell/core/logger.h"

namespace shell {

// Adds to what the tables hold, so a second call with the same asset names throws.
void AssetsPathMapping::Initialize(std::string_view content) {
  if (content.empty()) {
    Logger::Log("ResourceNameMap empty!!");
    return;
  }
  const std::string text = base::ReplaceAll(content, "\r\n", "\n");
  for (const std::string& line : base::Split(text, '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = base::Split(line, ',');
    if (fields.size() < 2) {
      Logger::Log("splitArr length < 2 : " + line);
      continue;
    }
    // Fields after the second are ignored: "b,a,x" maps asset a to bundle b.
    ResourcesMapItem item{fields[0], fields[1]};
    if (_pathLookup.contains(item.AssetName)) {
      throw base::Error("The asset name " + item.AssetName + " is mapped twice");
    }
    std::vector<std::string>& names = _assetsLookup[item.AssetBundleName];
    if (std::ranges::find(names, item.AssetName) == names.end()) names.push_back(item.AssetName);
    // Copied first so that the key does not depend on `item`, which is moved into the value.
    const std::string assetName = item.AssetName;
    _pathLookup.emplace(assetName, std::move(item));
  }
}

bool AssetsPathMapping::MapAssetPath(const std::string& assetPath, std::optional<std::string>& assetBundleName,
                                     std::optional<std::string>& assetName) const {
  const auto found = _pathLookup.find(assetPath);
  if (found == _pathLookup.end()) {
    assetBundleName = assetName = std::nullopt;
    return false;
  }
  assetBundleName = found->second.AssetBundleName;
  assetName = found->second.AssetName;
  return true;
}

const std::vector<std::string>& AssetsPathMapping::GetAllAssetNames(const std::string& bundleName) const {
  const auto found = _assetsLookup.find(bundleName);
  // Both branches are const lvalues, so the result refers to a member and no temporary list is
  // made.
  return found == _assetsLookup.end() ? _emptyList : found->second;
}

}  // namespace shell
