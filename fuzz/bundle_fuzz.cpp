// Bundles from the asset server: the archive is opened from memory and every entry is loaded by its kind.
#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "fuzz_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Player();
  std::shared_ptr<engine::AssetBundle> bundle;
  try {
    bundle = engine::AssetBundle::OpenMemory(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const base::Error&) {
    return 0;
  }
  for (const std::string& name : bundle->GetAllAssetNames()) {
    try {
      bundle->LoadAsset(name);
    } catch (const base::Error&) {
    }
  }
  bundle->Unload(true);
  fuzz::ForgetLog();
  return 0;
}
