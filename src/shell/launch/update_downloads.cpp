// The update check's download loop, once a frame while it is active: finished downloads are saved and recorded,
// failed ones go back to the waiting list, and new ones start from the end of that list while fewer than
// `MAX_DOWNLOAD_NUM` are under way.
#include "base/files.h"
#include "base/format.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/assets/file_path_utils.h"
#include "shell/assets/file_resource_web_requester.h"
#include "shell/core/app_const.h"
#include "shell/core/logger.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/launch_ui.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

// The server's list while there is one, else the installed one.
const AssetBundleCrcInfo& ActiveList() {
  const std::shared_ptr<AssetBundleCrcInfo>& remote = Assets::RemoteCrcInfo();
  return remote ? *remote : *Assets::LocalCrcInfo();
}

}  // namespace

void AssetBundleUpdater::StepDownloads() {
  for (size_t index = _downloadingRequest.size(); index-- > 0;) {
    const std::shared_ptr<PavexIResourceAsyncBase> handle = _downloadingRequest[index];
    if (!handle->isDone()) continue;
    _downloadingRequest.erase(_downloadingRequest.begin() + static_cast<std::ptrdiff_t>(index));
    Finish(*handle);
    handle->Dispose();
  }
  if (_hasError) {
    _isDownloading = false;
    return;
  }
  while (std::ssize(_downloadingRequest) < MAX_DOWNLOAD_NUM && !_needDownloadList.empty()) {
    const std::string path = std::move(_needDownloadList.back());
    _needDownloadList.pop_back();
    if (std::shared_ptr<PavexIResourceAsyncBase> handle = MakeHandle(path)) _downloadingRequest.push_back(handle);
  }
  if (_downloadingRequest.empty()) _isDownloading = false;
  ShowProgress();
  if (_downloadingRequest.empty() && _finishedDownloadCount == _totalDownloadCount) {
    engine::Preferences::SetString(AppConst::SP_CRC_VERSION_LOCAL, remote_crc_version);
  }
}

// A download counts only once its bundle is saved: one that cannot be saved is fetched again, like a failed one.
void AssetBundleUpdater::Finish(PavexIResourceAsyncBase& handle) {
  const std::string path = handle.FileName.value_or("");
  if (!handle.Success()) {
    Logger::LogError("Error when downloading file : " + path + "\n from url : " + handle.URL.value_or("") +
                     "\n err : " + handle.Error().value_or(""));
    return Fail(path);
  }
  const bool saved =
      FilePathUtils::SaveDownloadedFile(path, handle.CachePath.value_or(""), ActiveList().GetCrcInfoItem(path));
  engine::Log::Info(base::Format("Download Save InPackage AB=[{0}], save_status=[{1}]", path, saved));
  if (!saved) return Fail(path);
  ++_finishedDownloadCount;
  SplunkManager::Instance().SendSplunkDownload(
      1, base::Format("type=succ,file={0}, progress={1}/{2}", path, _finishedDownloadCount, _totalDownloadCount));
}

void AssetBundleUpdater::Fail(const std::string& path) {
  Queue(path);
  if (++downLoadErrorRecoed[path] <= MAX_RETRY_TIME) return;
  _hasError = true;
  SplunkManager::Instance().SendSplunkDownload(
      2, base::Format("type=fail, file={0}, progress={1}/{2}", path, _finishedDownloadCount, _totalDownloadCount));
}

std::shared_ptr<PavexIResourceAsyncBase> AssetBundleUpdater::MakeHandle(const std::string& path) const {
  if (path.empty()) return nullptr;
  if (const std::optional<base::Path> leftover = base::Confine(FilePathUtils::GetTemporaryCachePath(), path)) {
    FilePathUtils::SafeDeleteFile(*leftover);
  }
  // The lists hold decimal CRCs only; a path that they lack is not verified.
  const uint32_t crc = ActiveList().GetAssetBundleCrcUint(path);
  return AssetBundleManager::Instance().HttpDownloadDynamicAssetBundleAsync(path, crc, "", true, 2);
}

// Ten to eighty per cent of the bar belong to the downloads; the bar moves only while some are under way.
void AssetBundleUpdater::ShowProgress() const {
  if (_downloadingRequest.empty()) return;
  const float total = static_cast<float>(_totalDownloadCount);
  float percent = 70.0F * static_cast<float>(_finishedDownloadCount) / total;
  for (const std::shared_ptr<PavexIResourceAsyncBase>& handle : _downloadingRequest) {
    percent += 70.0F * handle->progress() / total;
    LaunchUI::Instance().SetProgress((percent + 10.0F) / 100.0F);
  }
}

}  // namespace shell
