/*
 * Reads the bundle manifest from JSON into a map sorted by bundle name, and answers questions
 * about dependencies from it. Indirect dependencies are not stored but worked out on each call.
 */
#include "engine/content/manifest.h"

#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "reflect/json.h"

namespace engine {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json) {
  const reflect::Json parsed = reflect::ParseJson(json);
  if (!parsed.is_object()) throw base::Error("AssetBundleManifest: expected an object of bundle names");
  auto manifest = std::make_shared<AssetBundleManifest>();
  manifest->name = kEntryName;
  for (const auto& [bundle, dependencies] : parsed.items()) {
    const bool isList = dependencies.is_array() &&
                        std::ranges::all_of(dependencies, [](const reflect::Json& item) { return item.is_string(); });
    // One bad entry fails the whole manifest, and the message names the bundle it belongs to.
    if (!isList) throw base::Error("AssetBundleManifest." + bundle + ": expected a list of bundle names");
    manifest->_dependencies[bundle] = dependencies.get<std::vector<std::string>>();
  }
  return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  names.reserve(_dependencies.size());
  for (const auto& entry : _dependencies) names.push_back(entry.first);
  return names;
}

const std::vector<std::string>& AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
  // The result is a reference, so the empty answer needs a list that outlives the call.
  static const std::vector<std::string> kNone;
  const auto found = _dependencies.find(bundle);
  return found == _dependencies.end() ? kNone : found->second;
}

// Walks the dependencies breadth first. With A needing B and C, and B needing C and A, the queue
// starts as B, C and grows to C, C, A after B; the second C and A itself are skipped, which leaves
// B, C.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  std::vector<std::string> found;
  std::deque<std::string> pending(GetDirectDependencies(bundle).begin(), GetDirectDependencies(bundle).end());
  while (!pending.empty()) {
    std::string next = std::move(pending.front());
    pending.pop_front();
    if (next == bundle || std::ranges::count(found, next) > 0) continue;  // Cycles end here.
    for (const std::string& further : GetDirectDependencies(next)) pending.push_back(further);
    // Moved only after its own dependencies were looked up, since the move gives the name away.
    found.push_back(std::move(next));
  }
  return found;
}

}  // namespace engine
