#include "shell/launch/asset_bundle_updater.h"

#include "base/format.h"
#include "engine/http/request.h"
#include "engine/system/slots.h"
#include "engine/system/time.h"
#include "shell/assets/assets.h"
#include "shell/core/device_info.h"
#include "shell/launch/launch_finish.h"
#include "shell/launch/launch_ui.h"
#include "shell/launch/server_lists.h"
#include "shell/net/resource_async.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

struct UpdaterStatics {
  std::string DynamicServerUrl;
};

}  // namespace

std::string& AssetBundleUpdater::DynamicServerUrl() { return engine::Slot<UpdaterStatics>().DynamicServerUrl; }

engine::Routine AssetBundleUpdater::StartCheck(bool relaunch) {
  Reset(relaunch);
  SplunkManager::Instance().SendSplunkLaunchRecord(6, 2, "point=1");
  DynamicServerUrl() = Assets::DynamicServerUrl();

  if (_useVersionFix) {
    LaunchPoint("2.5");
    StartVersionFix();
    co_await engine::Until([this] { return _firstloadingRequest.empty(); });
  } else {
    LaunchPoint("2");
    co_await DownloadYuanduanManifest();
    LaunchPoint("3");
    co_await DownloadYuanduanCrcList();
  }
  LaunchPoint("4");
  LaunchUI::Instance().SetProgress(0.1F);
  if (_hasError) co_return;

  SplunkManager::Instance().SendSplunkLaunchRecord(6, 2, "point=5,dynamic_res_url=" + DynamicServerUrl());
  co_await DownloadGuideThemeConfig();

  const double listStart = engine::Time::realtimeSinceStartup();
  co_await CheckLocalList();
  LaunchPoint("6");
  co_await engine::Until([this] { return !_isDownloading; });
  LaunchPoint("7");
  if (_hasError) co_return;

  SplunkManager::Instance().SendSplunkLoginRecord(
      1, base::Format("update={0}, login_dur={1}, loading_resource={2}", _totalDownloadCount > 0 ? 1 : 0,
                      engine::Time::realtimeSinceStartup() - listStart, _totalDownloadSize));
  co_await OpenContentAndStartLua(relaunch);
  _removal = RemoveSoon(*this);
}

void AssetBundleUpdater::Reset(bool relaunch) {
  if (_removal) _removal->Stop();  // Still pending from the check before.
  _hasError = false;
  _isDownloading = false;
  _needDownloadList.clear();
  _downloadingRequest.clear();
  _totalDownloadCount = 0;
  _finishedDownloadCount = 0;
  _totalDownloadSize = 0;
  Assets::DynamicAbDict() = std::make_shared<Assets::DynamicAbTable>();
  LaunchUI::Instance().SetProgress(0.08F);
  InstallType& installType = CS_DeviceInfo::statics().installType;
  if (relaunch && installType == InstallType::FirstLaunch) installType = InstallType::NormalLaunch;
}

void AssetBundleUpdater::LaunchPoint(const std::string& point) const {
  SplunkManager::Instance().SendSplunkLaunchRecord(6, 2, base::Format("point={0},hasError={1}", point, _hasError));
}

engine::Routine AssetBundleUpdater::DownloadYuanduanManifest() {
  const std::shared_ptr<engine::http::Request> reply = DirectGet(Assets::URL_CDN_MANIFEST());
  co_await std::shared_ptr<const engine::Waitable>(reply);
  if (TakeManifest(*reply) == Taken::Failed) _hasError = true;
}

engine::Routine AssetBundleUpdater::DownloadYuanduanCrcList() {
  const std::shared_ptr<engine::http::Request> reply = DirectGet(Assets::URL_CDN_CRC_LIST());
  co_await std::shared_ptr<const engine::Waitable>(reply);
  if (TakeCrcList(*reply) == Taken::Failed) _hasError = true;
}

void AssetBundleUpdater::Update() {
  if (_useVersionFix) StepVersionFix();
  if (_isDownloading) StepDownloads();
}

}  // namespace shell
