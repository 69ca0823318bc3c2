// What the update check shares with the file helpers and the bundle manager: the server's and the installed bundle
// lists, the bundles left for scripts to fetch, and where installed bundles live. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace shell {

class AssetBundleCrcInfo;
class CrcInfoItem;

// Bundle path to its entry; an entry may be null.
using DynamicAbTable = std::unordered_map<std::string, std::shared_ptr<CrcInfoItem>>;

struct HotUpdate {
  static std::shared_ptr<AssetBundleCrcInfo>& RemoteCrcInfo();
  static std::shared_ptr<AssetBundleCrcInfo>& LocalCrcInfo();
  static std::shared_ptr<DynamicAbTable>& DynamicAbDict();
  static std::string& DynamicServerUrl();  // Ends with "/".

  static std::string LOCAL_ASSETBUNDLE_DIR();
  static std::string LOCAL_CRC_LIST_FILE_PATH();
};

}  // namespace shell
