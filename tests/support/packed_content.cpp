#include "support/packed_content.h"

#include <gtest/gtest.h>

#include "engine/content/asset_bundle.h"
#include "engine/content/manifest.h"
#include "engine/render/texture.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "support/process.h"

namespace support {

void PackedContent::Put(const std::string& path, std::string_view bytes) const {
  base::ReplaceFile(source / path, bytes);
}

bool PackedContent::PackAndOpen(Sandbox& sandbox, std::string_view bundlesJson) const {
  Put("bundles.json", bundlesJson);
  Process packer({Program("slotshell-pack").string(), source.path().string(), sandbox.root.path().string()});
  if (packer.Wait() != 0) {
    ADD_FAILURE() << packer.Output();
    return false;
  }
  sandbox.player();
  const auto manifests = engine::AssetBundle::OpenFile(sandbox.root / "server/halvane_v2/android/assetbundles");
  shell::Assets::Manifest() =
      std::dynamic_pointer_cast<engine::AssetBundleManifest>(manifests->LoadAsset("AssetBundleManifest"));
  shell::AssetBundleManager& bundles = shell::AssetBundleManager::Instance();
  bundles.StartRoutine(bundles.Initialize());
  return sandbox.StepUntil([&] { return bundles.initialized(); });
}

std::string Png(int width, int height) { return engine::Texture(width, height).EncodePng(); }

}  // namespace support
