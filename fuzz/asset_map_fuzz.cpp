// The asset map of a release and the path table that scripts build, each from the same text, then asked for a few
// paths.
#include "base/error.h"
#include "fuzz_player.h"
#include "shell/assets/assets.h"
#include "shell/assets/assets_path_mapping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Player();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    shell::Assets::Initialize(text, 10);
  } catch (const base::Error&) {
  }
  shell::AssetsPathMapping mapping;
  try {
    mapping.Initialize(text);
  } catch (const base::Error&) {
  }
  std::string bundle;
  std::optional<std::string> bundleName, assetName;
  for (const std::string_view path : {"UI/a.png", "Themes/Theme3/x.png", "Advertise/", "", "a"}) {
    shell::Assets::GetAssetBundleName(path, bundle);
    mapping.MapAssetPath(std::string(path), bundleName, assetName);
  }
  for (const auto& [path, item] : mapping.GetPathLookup()) mapping.GetAllAssetNames(item.AssetBundleName);
  fuzz::ForgetLog();
  return 0;
}
