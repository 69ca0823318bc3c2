// The asset map and the lookup of an asset's bundle.
#include <algorithm>
#include <array>

#include "base/digest.h"
#include "base/error.h"
#include "base/text.h"
#include "shell/assets/assets_path_mapping.h"
#include "shell/assets/assets_state.h"
#include "shell/core/logger.h"

namespace shell {
namespace {

// An MD5 digest is 16 bytes, written as 32 hexadecimal digits.
constexpr size_t kDigestDigits = 32;
constexpr std::string_view kBundleExtension = ".assetbundle";

// Assets in these folders that the map lacks each go to the bundle of their first two folders.
constexpr std::array<std::string_view, 4> kFolderBundles = {"Advertise", "Themes", "ThemeLogoNew", "ThemeMap"};

// A digest from the byte that begins the last digits: for an odd length that is one digit more, which never matches.
std::string_view KeyDigits(std::string_view hex, int length) {
  // Length 16 gives (32 - 16) / 2 = 8, so the cut starts at digit 16 and leaves 16 digits. Length
  // 0 gives 16, and `substr(32)` of a whole digest is empty, not an error. The clamp holds lengths
  // above 32 to the full digest.
  const int first = std::clamp((static_cast<int>(kDigestDigits) - length) / 2, 0, 16);
  return hex.substr(2 * static_cast<size_t>(first));
}

// "Themes/Blue/icon.png" gives "themes/blue.assetbundle", and "Themes/icon.png", with no second
// folder, gives "themes.assetbundle". A path without a slash gives an empty name. The first folder
// is compared before lowering, so "themes/Blue/icon.png" gives an empty name too.
std::string FolderBundle(std::string_view path) {
  const size_t firstSlash = path.find('/');
  if (firstSlash == std::string_view::npos) return {};
  if (std::find(kFolderBundles.begin(), kFolderBundles.end(), path.substr(0, firstSlash)) == kFolderBundles.end()) {
    return {};
  }
  const size_t secondSlash = path.find('/', firstSlash + 1);
  return base::ToLower(path.substr(0, secondSlash == std::string_view::npos ? firstSlash : secondSlash))
      .append(kBundleExtension);
}

}  // namespace

// `AssetToBundles` holds pointers to the names in `bundleNames`, which keeps each name once
// however many assets share it. The two must be cleared together, and `bundleNames` must be a
// container whose elements stay put as it grows.
void Assets::ReloadVersions(std::string_view content) {
  AssetsState& state = State();
  state.settings.ActiveVariants.clear();
  state.AssetToBundles.clear();
  state.BundleToChildren.clear();
  state.bundleNames.clear();
  for (const std::string_view line : base::SplitLines(content)) {
    // Only the first comma separates, so a further comma would become part of the key.
    const size_t comma = line.find(',');
    const std::string_view key = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    // Without a key length yet, a key longer than a whole digest could never be matched.
    if (key.empty() || (state.encodeLength == 0 && key.size() > kDigestDigits)) {
      Logger::LogError("Invalid line: " + std::string(line));
      continue;
    }
    // Called for its effect alone: the first accepted key fixes the length that lookups cut
    // digests to.
    EncodeAssetResPath(std::string(key));
    const std::string& bundle = *state.bundleNames.emplace(line.substr(0, comma)).first;
    if (!state.AssetToBundles.emplace(key, &bundle).second) {
      throw base::Error("The asset map repeats the key " + std::string(key));
    }
  }
}

void Assets::ReloadVersions(const AssetsPathMapping& mapping) {
  AssetsState& state = State();
  state.settings.ActiveVariants.clear();
  state.AssetToBundles.clear();
  state.BundleToChildren.clear();
  state.bundleNames.clear();
  for (const auto& [assetPath, item] : mapping.GetPathLookup()) {
    state.AssetToBundles.emplace(assetPath, &*state.bundleNames.emplace(item.AssetBundleName).first);
  }
}

std::string Assets::ComputeMD5(std::string_view text, int encodeLen) {
  return std::string(KeyDigits(base::Md5Hex(text), encodeLen));
}

// The key comes back unchanged. An empty key or one above 32 characters leaves the length at 0, so
// a later key can still set it. Reloading the map does not reset the length.
std::string Assets::EncodeAssetResPath(std::string key) {
  int& length = State().encodeLength;
  if (length == 0 && key.size() <= kDigestDigits) length = static_cast<int>(key.size());
  return key;
}

int Assets::encodeLength() { return State().encodeLength; }

std::string Assets::GetSearchPath(std::string path, std::string& bundleName) {
  GetAssetBundleName(path, bundleName);
  return path;
}

// The path is hashed exactly as given, so another letter case or slash style misses the map. The
// map is asked first and the folder rule only after a miss. Before any text map is read the length
// is 0 and the digits are empty; such a map stores no empty key, so the folder rule decides.
bool Assets::GetAssetBundleName(std::string_view path, std::string& bundleName) {
  const AssetsState& state = State();
  const std::string digest = base::Md5Hex(path);
  const auto found = state.AssetToBundles.find(KeyDigits(digest, state.encodeLength));
  if (found != state.AssetToBundles.end()) {
    bundleName.assign(*found->second).append(kBundleExtension);
  } else {
    bundleName = FolderBundle(path);
  }
  return !bundleName.empty();
}

// These are the map's keys; after a text map they are digest digits, from which the paths cannot
// be recovered.
std::vector<std::string> Assets::GetAllAssetPaths() {
  std::vector<std::string> keys;
  keys.reserve(State().AssetToBundles.size());
  for (const auto& [key, bundle] : State().AssetToBundles) keys.push_back(key);
  return keys;
}

}  // namespace shell
