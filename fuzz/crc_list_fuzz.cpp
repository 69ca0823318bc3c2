// Bundle CRC lists from the server, the package or the device: read, written back and read again to the same text.
#include <cstdlib>

#include "fuzz_player.h"
#include "shell/assets/bundle_crc_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Player();
  const shell::AssetBundleCrcInfo list(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string text = list.ToText();
  if (shell::AssetBundleCrcInfo(text).ToText() != text) std::abort();
  for (const auto& entry : list.CrcDict()) {
    try {
      list.GetAssetBundleCrcUint(entry.path);
      list.GetAssetBundleSize(entry.path);
    } catch (const base::Error&) {
    }
  }
  list.FindBundleListInPackage();
  list.FindBundleListInLoading();
  list.FindBundleListDynamic();
  fuzz::ForgetLog();
  return 0;
}
