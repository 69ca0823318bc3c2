// What the asset manager keeps for the run, in one slot of the player.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/event.h"
#include "shell/assets/assets.h"
#include "shell/assets/request_list.h"

namespace shell {

// Lets a table keyed by text be searched with a view, without making a string.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class V>
using TextTable = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

struct AssetsState {
  Assets::Settings settings;

  // The asset map. Its many repeats of one bundle name share one string.
  std::unordered_set<std::string> bundleNames;
  TextTable<const std::string*> AssetToBundles;
  TextTable<std::vector<std::string>> BundleToChildren;
  int encodeLength = 0;

  // Shared with the update check.
  std::shared_ptr<engine::AssetBundleManifest> Manifest;
  std::shared_ptr<AssetBundleCrcInfo> RemoteCrcInfo;
  std::shared_ptr<AssetBundleCrcInfo> LocalCrcInfo;
  std::shared_ptr<Assets::DynamicAbTable> DynamicAbDict;
  std::string DynamicServerUrl;
  std::optional<std::string> localBundleFolder;
  std::optional<std::string> localCrcList;
  std::optional<std::string> remoteCrcList;
  bool missingManifestTold = false;

  base::Event<>::Listener lowMemoryListener;
  Assets::ResidencyQuery isResident;

  // The requests.
  bool dumpBundles = false;
  std::shared_ptr<SceneAssetRequest> _runningScene;
  TextTable<std::shared_ptr<AssetRequest>> AssetRequests;  // The current request of each path.
  RequestList<AssetRequest> LoadingAssets;
  RequestList<AssetRequest> LoadedAssets;
  std::vector<std::shared_ptr<AssetRequest>> PendIngAssets;  // Replaced by a newer request for their path.
  RequestList<AssetRequest> UnusedAssets;
  std::vector<std::shared_ptr<SceneAssetRequest>> SceneRequests;
  std::vector<std::shared_ptr<SceneAssetRequest>> LoadingScenes;
  TextTable<std::shared_ptr<BundleRequest>> BundleRequests;
  RequestList<BundleRequest> LoadingBundles;
  RequestList<BundleRequest> UnusedBundles;
  std::deque<std::shared_ptr<BundleRequest>> ToloadBundles;  // Background opens that wait for their turn.
};

AssetsState& State();

// The scene part of the step.
void StepScenes();

}  // namespace shell
