// What `bundles.json` in the source folder asks for:
//
//   {"keyLength": 16,
//    "bundles": [{"name": "lua2.assetbundle", "paths": ["Lua2"], "shipped": true, "neededWhileLoading": true},
//                {"name": "themes/theme12.assetbundle", "paths": ["Themes/Theme12"], "dependencies":
//                ["ui.assetbundle"]}]}
//
// A path is a file or a folder of the source folder; a folder brings every file below it. "keyLength" is the number of
// hexadecimal digits of the asset map's keys, 16 unless given.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"

namespace pack {

struct BundlePlan {
  std::string name;
  std::vector<std::string> paths;
  bool shipped = false;
  bool neededWhileLoading = false;
  std::vector<std::string> dependencies;
};

struct Plan {
  int keyLength = 16;
  std::vector<BundlePlan> bundles;
};

// Throws `base::Error` with one line that says what is wrong.
Plan ReadPlan(const base::Path& file);

}  // namespace pack
