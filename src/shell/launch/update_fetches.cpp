// The update check's requests beyond the manifest and the bundle list: the guide-theme configuration, and the
// version-fix path, which fetches the bundle list only when the server's version of it has changed.
#include "base/files.h"
#include "base/format.h"
#include "engine/http/request.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "reflect/json.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/core/app_const.h"
#include "shell/core/logger.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/guide_theme_model.h"
#include "shell/launch/server_lists.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

using engine::Preferences;
using engine::http::Result;

// Stands for "no list version saved yet". CheckLocalList writes the same text when it resets the
// saved version, so the two must stay equal.
constexpr const char* kNoVersion = "000";

}  // namespace

// Has to finish before BuildDownloadList, which reads the bundles chosen here. A failure is at
// most logged and does not set _hasError, so the check goes on without theme bundles. The mere
// presence of the preference key skips the request, whatever its value.
engine::Routine AssetBundleUpdater::DownloadGuideThemeConfig() {
  if (Preferences::HasKey(AppConst::SP_AB_NEW_THEME)) co_return;
  const std::string url = DynamicServerUrl() + "ab_guide_theme.json";
  const std::shared_ptr<engine::http::Request> reply = DirectGet(url);
  co_await std::shared_ptr<const engine::Waitable>(reply);
  if (reply->result() == Result::ConnectionError) {
    Logger::LogError("Download failed: config from url : " + url + "\n err : " + reply->error());
  } else if (reply->result() == Result::Success) {
    ChooseGuideThemeBundles(std::string(reply->text()));
  }
}

// The pattern is a plain set of characters, not an expression, and the first item that contains
// the device id's last character wins. With patterns "0123" and "4567", an id ending in 7 takes
// the second item's ab_list. An empty id, no match or unreadable JSON leaves the chosen list as it
// was.
void AssetBundleUpdater::ChooseGuideThemeBundles(const std::string& json) {
  try {
    const auto model = reflect::FromJsonText<GuideThemeModel>(json);
    const std::string& deviceId = engine::Slot<engine::DeviceFacts>().id;
    if (deviceId.empty()) return;
    const char last = deviceId.back();
    for (const GuideThemeModel::ConfigItem& item : model.config) {
      if (item.pattern.find(last) == std::string::npos) continue;
      dynamicGuideThemeABList = item.ab_list;
      return;
    }
  } catch (const std::exception& error) {
    engine::Log::Warning("@halvane DownloadGuideThemeConfig Exception:" + std::string(error.what()));
  }
}

// Sends the manifest and version requests side by side; their replies may arrive in either order.
// The saved version is read now because TakeVersionFixReply compares the server's version with it.
void AssetBundleUpdater::StartVersionFix() {
  _firstloadingRequest.clear();
  _firstloadingRequest.push_back(DirectGet(Assets::URL_CDN_MANIFEST()));
  _firstloadingRequest.push_back(DirectGet(Assets::URL_CDN_CRC_VERSION()));
  crc_version = Preferences::GetString(AppConst::SP_CRC_VERSION_LOCAL, kNoVersion);
}

void AssetBundleUpdater::StepVersionFix() {
  // Going backwards keeps erasing from shifting entries still to be visited, and a request added
  // meanwhile waits for the next call. With manifest and version both done, index 1 removes the
  // version and may append the list request; index 0 then removes the manifest, leaving the list
  // request.
  for (size_t index = _firstloadingRequest.size(); index-- > 0;) {
    const std::shared_ptr<engine::http::Request> reply = _firstloadingRequest[index];
    if (!reply->IsDone()) continue;
    _firstloadingRequest.erase(_firstloadingRequest.begin() + static_cast<std::ptrdiff_t>(index));
    TakeVersionFixReply(*reply);
    reply->Dispose();
  }
}

// Tells replies apart by their URL. The order of the tests matters: "assetbundles" is also part of
// "assetbundles_crc", so the list must be tested before the manifest.
void AssetBundleUpdater::TakeVersionFixReply(engine::http::Request& reply) {
  const std::string& url = reply.url();
  const size_t version = url.find("crc_version");
  if (version != std::string::npos && version > 0) {
    remote_crc_version = reply.text();
    // The saved copy serves only if the versions match and the file can be read; otherwise the
    // list is fetched. StepDownloads saves the version after the last download, so an interrupted
    // update does not record the new version as installed.
    const std::optional<std::string> stored =
        remote_crc_version == crc_version ? base::ReadFile(Assets::YUANDUAN_CRC_LIST_FILE_PATH()) : std::nullopt;
    if (stored) {
      Assets::RemoteCrcInfo() = std::make_shared<AssetBundleCrcInfo>(*stored);
    } else {
      _firstloadingRequest.push_back(DirectGet(Assets::URL_CDN_CRC_LIST()));
      SplunkManager::Instance().SendSplunkLaunchRecord(6, 2, base::Format("point=3.5,hasError={0}", _hasError));
    }
  } else if (url.find("assetbundles_crc") != std::string::npos) {
    const Taken taken = TakeCrcList(reply);
    if (taken == Taken::Failed) _hasError = true;
    // Just a list that was accepted is written to disk, so an error page cannot overwrite the
    // saved copy.
    if (taken != Taken::Replaced) return;
    // The list is already in use in memory, so a failed write is logged without failing the check.
    try {
      AssetBundleCrcInfo::WriteCrcFile(Assets::YUANDUAN_CRC_LIST_FILE_PATH(), reply.text());
    } catch (const std::exception& error) {
      engine::Log::Error(error.what());
    }
  } else if (url.find("assetbundles") != std::string::npos) {
    if (TakeManifest(reply) == Taken::Failed) _hasError = true;
  }
}

// Fetches the version without comparing it or requesting the list. An empty reply leaves
// remote_crc_version unchanged, and StepDownloads later saves that value as the local version.
engine::Routine AssetBundleUpdater::DownloadYuanduanCrcVersion() {
  crc_version = Preferences::GetString(AppConst::SP_CRC_VERSION_LOCAL, kNoVersion);
  const std::string url = Assets::URL_CDN_CRC_VERSION();
  const std::shared_ptr<engine::http::Request> reply = DirectGet(url);
  co_await std::shared_ptr<const engine::Waitable>(reply);
  if (reply->result() == Result::ConnectionError) {
    Logger::LogError("Download failed: remote_crc_version from url : " + url + "\n err : " + reply->error());
    _hasError = true;
  } else if (!reply->text().empty()) {
    remote_crc_version = reply->text();
  }
}

}  // namespace shell
