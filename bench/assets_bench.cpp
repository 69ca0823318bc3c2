/*
 * Times two costs of the asset layer: finding the bundle name for an asset path, and loading then
 * unloading text assets spread over many bundles. Both benchmarks first build a map with one
 * "bundle,digest" line for each asset and hand it to Assets::Initialize, and only then ask for
 * assets. A lookup is held against a bare MD5 of the same path, while loading is held against
 * itself at a tenth of the size, so that growth much faster than linear shows.
 */
#include "base/digest.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/content/text_asset.h"
#include "engine/content/zip_writer.h"
#include "measure.h"
#include "shell/assets/asset_request.h"
#include "shell/assets/assets.h"
#include "support/sandbox.h"

namespace bench {
namespace {

using shell::Assets;

constexpr int kMapEntries = 100000;

void MapLookup(benchmark::State& state) {
  support::Sandbox sandbox;
  sandbox.player();
  std::vector<std::string> paths;
  std::string map;
  // Entry 401 gives "Themes/Theme1/Images/Symbol_401.png" in bundle "themes/theme1"; 100,000
  // entries over 400 themes put 250 assets in each bundle.
  for (int entry = 0; entry < kMapEntries; ++entry) {
    paths.push_back(base::Format("Themes/Theme{0}/Images/Symbol_{1}.png", entry % 400, entry));
    map += base::Format("themes/theme{0},{1}\n", entry % 400, Assets::ComputeMD5(paths.back(), 16));
  }
  Assets::Initialize(map, 10);

  const auto lookup = [&] {
    std::string bundle;
    for (const std::string& path : paths) {
      Assets::GetAssetBundleName(path, bundle);
      benchmark::DoNotOptimize(bundle);
    }
  };
  const auto digest = [&] {
    for (const std::string& path : paths) benchmark::DoNotOptimize(base::Md5Hex(path));
  };

  for (auto _ : state) {
    // The limit of 2 leaves a lookup, beyond the time of one digest, as much time again for
    // everything else.
    const Times times = Compare(lookup, digest, 7);
    Report(state)
        .AtMost("lookup / bare MD5", times.ratio(), 2)
        .Note("ns per lookup", times.subject / kMapEntries * 1e9);
  }
}
BENCHMARK(MapLookup)->Iterations(1);

constexpr int kAssetsPerBundle = 100;

// Bundles of `count` text assets in the packaged folder; answers their paths and adds their lines to the map.
std::vector<std::string> PackAssets(const support::Sandbox& sandbox, std::string_view set, int count,
                                    std::string& map) {
  std::vector<std::string> paths;
  // Whole bundles only: 1,000 assets make 10 bundles and 10,000 make 100, while a remainder below
  // 100 would be dropped.
  for (int bundle = 0; bundle < count / kAssetsPerBundle; ++bundle) {
    const std::string name = base::Format("{0}{1}", set, bundle);
    engine::ZipWriter writer;
    for (int asset = 0; asset < kAssetsPerBundle; ++asset) {
      paths.push_back(base::Format("{0}/{1}.txt", name, asset));
      // The archive entry carries the prefix, but the digest in the map and the returned path do
      // not, so callers ask for assets without it. Each asset's text is its own path.
      writer.Add(shell::AssetRequest::PathPrefix + paths.back(), paths.back(), false);
      map += name + "," + Assets::ComputeMD5(paths.back(), 16) + "\n";
    }
    base::ReplaceFile(sandbox.folders.packaged / "assetbundles" / (name + ".assetbundle"), writer.Finish());
  }
  return paths;
}

// Loads every asset at once, lets a frame move them to the loaded list, and unloads each with its bundle.
void LoadAndUnload(support::Sandbox& sandbox, const std::vector<std::string>& paths) {
  // Holds every request until the end, because unloading needs the request as well as the path.
  std::vector<std::shared_ptr<shell::AssetRequest>> requests;
  requests.reserve(paths.size());
  for (const std::string& path : paths) {
    requests.push_back(Assets::LoadAsset(path, reflect::TypeOf<engine::TextAsset>()));
  }
  sandbox.Step();
  for (size_t index = 0; index < paths.size(); ++index) Assets::UnloadAssetBundle(*requests[index], paths[index]);
  // This frame belongs to the timed work, so that what unloading leaves for a frame to do is not
  // paid for by the next round.
  sandbox.Step();
}

void AssetLoads(benchmark::State& state) {
  support::Sandbox sandbox;
  sandbox.player();
  std::string map;
  const std::vector<std::string> thousand = PackAssets(sandbox, "small", 1000, map);
  // The set names keep the bundles apart ("small0", "large0"), so one map can describe both sets.
  const std::vector<std::string> tenThousand = PackAssets(sandbox, "large", 10000, map);
  Assets::Initialize(map, 10);

  for (auto _ : state) {
    const Times times =
        Compare([&] { LoadAndUnload(sandbox, tenThousand); }, [&] { LoadAndUnload(sandbox, thousand); }, 5);
    Report(state).AtMost("10,000 / 1,000 assets", times.ratio(), 15).Note("us per asset", times.subject / 10000 * 1e6);
  }
}
BENCHMARK(AssetLoads)->Iterations(1);

}  // namespace
}  // namespace bench
