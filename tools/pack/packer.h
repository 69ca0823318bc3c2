// Turns a source folder of assets into the asset server's tree and the app's bundle folder:
//
//   OUT/server/halvane_v2/android/   every bundle, the manifest bundle "assetbundles", "assetbundles_crc_v2.list"
//   OUT/app/assetbundles/            the shipped bundles and the asset map's bundle, "assetbundles_crc_v2.list"
//
// Each asset is the entry "Assets/AssetsPackage/" + its path in the source folder; a ".lua" file becomes the script
// pickle "<path>.lua.bytes". The same source gives the same bytes.
#pragma once

#include "base/files.h"

namespace pack {

// Throws `base::Error` with one line that says what is wrong, before anything is written.
void Pack(const base::Path& source, const base::Path& out);

}  // namespace pack
