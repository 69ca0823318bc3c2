// The bundles that the update check leaves for scripts to fetch when they need them. It belongs with the hot-update
// state of the asset manager. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace shell {

class CrcInfoItem;

// Bundle path to its entry, which may be null.
using DynamicAbTable = std::unordered_map<std::string, std::shared_ptr<CrcInfoItem>>;

// The table of the latest update check; null before the first.
std::shared_ptr<DynamicAbTable>& DynamicAbDict();

}  // namespace shell
