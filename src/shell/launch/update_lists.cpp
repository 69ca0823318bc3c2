// The update check's comparison of the installed bundles with the server's: which local list to trust, which
// installed bundles are stale, and which bundles to download now or leave for the scripts to fetch.
#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "engine/http/request.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/assets/file_path_utils.h"
#include "shell/core/app_const.h"
#include "shell/core/device_info.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/launch_ui.h"
#include "shell/launch/server_lists.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

std::string_view NameOf(InstallType type) {
  switch (type) {
    case InstallType::NormalLaunch: return "NormalLaunch";
    case InstallType::FirstLaunch: return "FirstLaunch";
    case InstallType::UpgradeLaunch: return "UpgradeLaunch";
  }
  // Reached by a value outside the three enumerators; without a default label, the compiler can
  // warn when a new one lacks a case.
  return "";
}

}  // namespace

// Settles the local list, then plans the downloads. Each branch must set LocalCrcInfo, since
// BuildDownloadList dereferences it unchecked. The server's list should be in place beforehand:
// without it nothing is judged stale and nothing is queued.
engine::Routine AssetBundleUpdater::CheckLocalList() {
  FilePathUtils::SafeClearDir(FilePathUtils::GetTemporaryCachePath());
  const std::string& localList = Assets::LOCAL_CRC_LIST_FILE_PATH();
  if (CS_DeviceInfo::statics().installType == InstallType::FirstLaunch) {
    co_await AdoptPackagedList();
  } else if (const std::optional<std::string> stored = base::ReadFile(localList)) {
    Assets::LocalCrcInfo() = std::make_shared<AssetBundleCrcInfo>(*stored);
    DeleteStaleBundles();
  } else {
    // Without a stored list, installed bundles cannot be matched to known CRCs, so the folder is
    // emptied and the packaged list becomes the starting point. Clearing comes first so that it
    // cannot remove the list that AdoptPackagedList writes.
    FilePathUtils::SafeClearDir(engine::Player::Current().folders().persistent());
    // Forgets the saved version, so that it no longer vouches for content just deleted;
    // StepDownloads sets it again once the downloads are complete.
    engine::Preferences::SetString(AppConst::SP_CRC_VERSION_LOCAL, "000");
    co_await AdoptPackagedList();
  }
  BuildDownloadList();
}

// Sets the list in memory before writing it, so a failed write does not stop this run. If that
// leaves no file, a later launch that is not a first launch takes the reset branch of
// CheckLocalList.
engine::Routine AssetBundleUpdater::AdoptPackagedList() {
  const std::shared_ptr<engine::http::Request> reply =
      DirectGet(FilePathUtils::GetStreamingAssetsFilePath(Assets::CRC_FILE_NAME));
  co_await std::shared_ptr<const engine::Waitable>(reply);
  const std::string text(reply->text());
  Assets::LocalCrcInfo() = std::make_shared<AssetBundleCrcInfo>(text);
  try {
    AssetBundleCrcInfo::WriteCrcFile(Assets::LOCAL_CRC_LIST_FILE_PATH(), text);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
  }
}

// Deletes installed files whose CRC differs between the lists but leaves the local list alone.
// With local CRC 11 and server CRC 12 the file goes, and BuildDownloadList still sees the
// difference and plans its replacement.
void AssetBundleUpdater::DeleteStaleBundles() const {
  const std::shared_ptr<AssetBundleCrcInfo>& remote = Assets::RemoteCrcInfo();
  if (!remote) return;
  const AssetBundleCrcInfo& local = *Assets::LocalCrcInfo();
  for (const AssetBundleCrcInfo::Entry& entry : local.CrcDict()) {
    if (local.GetAssetBundleCrc(entry.path) == remote->GetAssetBundleCrc(entry.path)) continue;
    // The path comes from a list, so it is deleted only in the form that Confine accepts for the
    // persistent folder.
    const std::optional<base::Path> installed = base::Confine(FilePathUtils::GetPersistentDataPath(), entry.path);
    if (!installed || !FilePathUtils::CheckPersistentFileExists(entry.path)) continue;
    FilePathUtils::SafeDeleteFile(*installed);
    engine::Log::Info("old app del persistent ab => " + entry.path);
  }
}

// Sorts each server entry into one of three outcomes: nothing to do, download now, or leave in the
// on-demand table. It then resets the counters that StepDownloads works from.
void AssetBundleUpdater::BuildDownloadList() {
  _needDownloadList.clear();
  downLoadErrorRecoed.clear();
  const std::shared_ptr<AssetBundleCrcInfo>& remote = Assets::RemoteCrcInfo();
  const AssetBundleCrcInfo& local = *Assets::LocalCrcInfo();
  Assets::DynamicAbTable& onDemand = *Assets::DynamicAbDict();
  if (remote) {
    for (const AssetBundleCrcInfo::Entry& entry : remote->CrcDict()) {
      const CrcInfoItem& item = *entry.item;
      const bool same = remote->GetAssetBundleCrc(entry.path) == local.GetAssetBundleCrc(entry.path);
      const bool exists = FilePathUtils::CheckPersistentFileExists(entry.path);
      // Must come before the next test: a loading bundle with a matching CRC needs an installed
      // file, even if the package includes it.
      if (same && item.InLoading()) {
        if (!exists) Queue(entry.path);
      } else if (same && (item.Include() ? local.GetAssetBundleInclude(entry.path) : exists)) {
        // The package has it, or it is installed already.
      } else if (item.Include() || item.InLoading()) {
        // Here the CRC differs, or the server marks the bundle as included while the local list
        // does not.
        Queue(entry.path);
      } else {
        // Neither included nor needed for loading, and changed or not installed. For example,
        // equal CRCs with no installed file end up here.
        onDemand[entry.path] = item.Clone();
      }
    }
  }
  for (const std::string& path : dynamicGuideThemeABList) {
    // Erasing first takes the bundle away from the scripts' on-demand table, as it is downloaded
    // now. A count of 0 means it was not waiting there, perhaps because it is installed or already
    // queued; a repeated path also stops here.
    if (onDemand.erase(path) == 0) continue;
    if (std::ranges::find(_needDownloadList, path) == _needDownloadList.end()) Queue(path);
  }

  _finishedDownloadCount = 0;
  // Taken once the queue is final. With an empty queue the total is 0, so the first StepDownloads
  // finds 0 of 0 finished, ends the download phase and saves the server's version.
  _totalDownloadCount = static_cast<int>(_needDownloadList.size());
  _totalDownloadSize = 0;
  for (const std::string& path : _needDownloadList) {
    _totalDownloadSize += AssetBundleManager::Instance().GetAssetBundleSize(path);
  }
  LaunchUI::Instance().SetTotalAbSize(_totalDownloadSize);
  _downloadingRequest.clear();
  _hasError = false;
  _isDownloading = true;
  SplunkManager::Instance().SendSplunkLaunchRecord(
      6, 3, base::Format("install_type={0}", NameOf(CS_DeviceInfo::statics().installType)));
}

// StepDownloads takes paths from the end, so the last one queued starts first and a failed path
// put back by Fail is retried ahead of older ones.
void AssetBundleUpdater::Queue(const std::string& path) { _needDownloadList.push_back(path); }

void AssetBundleUpdater::PrintInfo() const {
  engine::Log::Info("CheckNeedDownloadList Finish");
  std::string text = "need download dynamic list: \n";
  const std::shared_ptr<Assets::DynamicAbTable>& onDemand = Assets::DynamicAbDict();
  const std::shared_ptr<AssetBundleCrcInfo>& local = Assets::LocalCrcInfo();
  bool first = true;
  if (onDemand) {
    for (const auto& [path, item] : *onDemand) {
      // exchange returns the old value, so a line break goes before each entry except the first.
      if (!std::exchange(first, false)) text += '\n';
      text += "- " + path + ", remote_crc=" + (item ? item->CRC : "") +
              ", local_crc=" + (local ? local->GetAssetBundleCrc(path) : "0");
    }
  }
  engine::Log::Info(text);
}

}  // namespace shell
