// The bundle manager's answers to the scripts' hot-update questions, and their on-demand downloads.
#include "base/error.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/assets/file_path_utils.h"
#include "shell/assets/file_resource_web_requester.h"
#include "shell/core/logger.h"

namespace shell {
namespace {

// The server's list while there is one, else the installed one; null before either.
const AssetBundleCrcInfo* ActiveList() {
  // The result is borrowed from the list that `Assets` holds, so callers use it at once and don't
  // keep it.
  if (const auto& remote = Assets::RemoteCrcInfo()) return remote.get();
  return Assets::LocalCrcInfo().get();
}

}  // namespace

std::string AssetBundleManager::GetClientAppVersion() const {
  const std::string& version = engine::Player::Current().settings().app.version;
  return version.empty() ? "1.0.0" : version;
}

// Gives 0 when there is no list yet.
int AssetBundleManager::GetAssetBundleSize(const std::string& name) const {
  const AssetBundleCrcInfo* list = ActiveList();
  return list ? list->GetAssetBundleSize(name) : 0;
}

// A result of 0 can mean that no list is there or that the lookup threw; only the second is
// logged. The error is caught here so that it does not reach the calling script.
uint32_t AssetBundleManager::GetRemoteBundleCRC(const std::string& name) const {
  const AssetBundleCrcInfo* list = ActiveList();
  if (!list) return 0;
  try {
    return list->GetAssetBundleCrcUint(name);
  } catch (const base::Error& error) {
    engine::Log::Error(error.what());
    return 0;
  }
}

// Asks the server's list alone, with no fall back to the installed one, so the answer is false
// until that list is there.
bool AssetBundleManager::CheckAssetBundleInInstallPackage(const std::string& name) const {
  const auto& remote = Assets::RemoteCrcInfo();
  return remote && remote->GetAssetBundleInclude(name);
}

bool AssetBundleManager::CheckDynamicAssetBundleNeedToDownloadNew(const std::string& name) const {
  const auto& table = Assets::DynamicAbDict();
  // Being in the table is what counts: a name whose entry is null still needs its download.
  return table && table->contains(name);
}

void AssetBundleManager::DeleteBundleDownLoad(const std::string& name) {
  // A reference to the table of `Assets` itself, so a table made here is the one that
  // `CheckDynamicAssetBundleNeedToDownloadNew` then reads.
  std::shared_ptr<Assets::DynamicAbTable>& table = Assets::DynamicAbDict();
  if (!table) table = std::make_shared<Assets::DynamicAbTable>();
  // A name already waiting keeps its present entry.
  if (table->contains(name)) return;
  const auto& local = Assets::LocalCrcInfo();
  // Without an installed list the entry is null, but the name is still marked for download.
  table->emplace(name, local ? local->GetCrcInfoItem(name) : nullptr);
}

std::shared_ptr<FileResourceWebRequester> AssetBundleManager::HttpDownloadDynamicAssetBundleAsync(
    const std::string& fileName, uint32_t crc, const std::string& isDynamic, bool isFragment, int fragmentSize) {
  const std::string& server = Assets::DynamicServerUrl();
  if (server.empty()) {
    Logger::Log("You should set download url first!!!");
    return nullptr;
  }
  const auto& remote = Assets::RemoteCrcInfo();
  auto download = FileResourceWebRequester::Get();
  // The address is joined without separators, so the server's address and `isDynamic` must bring
  // their own slashes: "dlc/" and "a.assetbundle" give "dlc/a.assetbundle", but "dlc" gives
  // "dlca.assetbundle". The expected size comes from the server's list and is 0 without one.
  download->Init(fileName, server + isDynamic + fileName, FilePathUtils::GetTemporaryCachePath(fileName), crc,
                 remote ? remote->GetAssetBundleSize(fileName) : 0, isFragment, fragmentSize);
  return download;
}

}  // namespace shell
