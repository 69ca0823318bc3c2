// The bundle manager's part in the launch: the launch screen's bundle, and the asset map.
#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_requests.h"
#include "engine/content/text_asset.h"
#include "engine/system/log.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"

namespace shell {
namespace {

// Both names carry their extensions, since `bundle` goes to the opening calls and `asset` to
// `LoadAsset` just as written here.
struct MapSource {
  std::string bundle;
  std::string asset;
};

MapSource AssetMapSource() {
  if (Assets::UseMappingShortV2()) return {"assets_mapshort_v2.assetbundle", "AssetsMapShortV2.bytes"};
  return {"assets_map.assetbundle", "AssetsMap.bytes"};
}

}  // namespace

// Every path that gets past the wait runs the callback once, with null when the bundle does not
// open, the load throws or the asset is no scene object.
engine::Routine AssetBundleManager::LoadLaunchUI(LaunchUICallback loadCallback) {
  const std::shared_ptr<engine::BundleOpening> opening = OpenInBackground("launch.assetbundle");
  co_await std::shared_ptr<const engine::Waitable>(opening);
  const std::shared_ptr<engine::AssetBundle> bundle = opening->bundle();
  if (!bundle) {
    engine::Log::Error(opening->error());
    loadCallback(nullptr);
    co_return;
  }
  std::shared_ptr<engine::SceneObject> launch;
  try {
    launch = std::dynamic_pointer_cast<engine::SceneObject>(
        bundle->LoadAsset("UILaunch.prefab", &reflect::TypeOf<engine::SceneObject>()));
  } catch (const base::Error& error) {
    engine::Log::Error(error.what());
  }
  // The bundle goes even when the callback fails.
  engine::Guarded([&] { loadCallback(launch); });
  co_await engine::NextFrame{};
  // The launch object is already with the callback, so this passes false where `Initialize`,
  // finished with its asset, passes true.
  bundle->Unload(false);
}

// `_initialized` goes false before the first wait and turns true only after the map is parsed, so
// it stays false during a restart and after a failure. An installed map bundle is preferred and
// opened without waiting; otherwise the routine waits for the packaged one.
engine::Routine AssetBundleManager::Initialize() {
  _initialized = false;
  co_await Cleanup();
  const MapSource source = AssetMapSource();
  std::shared_ptr<engine::AssetBundle> bundle;
  if (IsInstalled(source.bundle)) {
    bundle = OpenInstalled(source.bundle);
  } else {
    const std::shared_ptr<engine::BundleOpening> opening = OpenInBackground(source.bundle);
    co_await std::shared_ptr<const engine::Waitable>(opening);
    bundle = opening->bundle();
    if (!bundle) engine::Log::Error(opening->error());
  }
  if (!bundle) {
    engine::Log::Error("The asset map cannot be read: " + source.bundle + " does not open");
    co_return;
  }
  try {
    const auto map = std::dynamic_pointer_cast<engine::TextAsset>(
        bundle->LoadAsset(source.asset, &reflect::TypeOf<engine::TextAsset>()));
    if (map) {
      // This throws `base::Error` when the map repeats a key. The next line is then skipped, the
      // error is logged below, and the bundle is still unloaded.
      Assets::Initialize(map->text(), MAX_ASSETBUNDLE_CREATE_NUM);
      _initialized = true;
    } else {
      engine::Log::Error("The asset map cannot be read: " + source.bundle + " lacks " + source.asset);
    }
  } catch (const base::Error& error) {
    engine::Log::Error("The asset map cannot be read: " + std::string(error.what()));
  }
  bundle->Unload(true);
}

}  // namespace shell
