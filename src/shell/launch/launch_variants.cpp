/*
 * Runs two coroutine checks that move the launch screen's bar and end by starting Lua. The first
 * empties the downloaded bundle state, then fetches the manifest and the bundle list one after the
 * other; both replies feed one error flag, which decides after the last launch record whether
 * content is opened. The second waits only for the word tables.
 */
#include "shell/launch/launch_variants.h"

#include "base/format.h"
#include "engine/http/request.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "engine/system/time.h"
#include "shell/assets/assets.h"
#include "shell/assets/file_path_utils.h"
#include "shell/launch/launch_finish.h"
#include "shell/launch/launch_ui.h"
#include "shell/launch/server_lists.h"
#include "shell/localization/localization_manager.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

struct RavoCheckStatics {
  std::string DynamicServerUrl;
};

}  // namespace

std::string& AssetBundleUpdaterRavoCheck::DynamicServerUrl() {
  return engine::Slot<RavoCheckStatics>().DynamicServerUrl;
}

engine::Routine AssetBundleUpdaterRavoCheck::StartCheck(bool relaunch) {
  FilePathUtils::SafeClearDir(FilePathUtils::GetPersistentDataPath());
  // A fresh table goes with the emptied folder: entries kept from an earlier check would name
  // bundles that are gone.
  Assets::DynamicAbDict() = std::make_shared<Assets::DynamicAbTable>();
  LaunchUI::Instance().SetProgress(0.08F);
  SplunkManager::Instance().SendSplunkLaunchRecord(6, 2, "point=1");
  DynamicServerUrl() = FilePathUtils::GetStreamingAssetsFilePath() + "/";

  LaunchPoint(2);
  const std::shared_ptr<engine::http::Request> manifest = DirectGet(Assets::URL_CDN_MANIFEST());
  co_await std::shared_ptr<const engine::Waitable>(manifest);
  // Only Failed sets the flag. The list is still fetched afterwards, so the records of points 3
  // and 4 carry a manifest failure too.
  if (TakeManifest(*manifest) == Taken::Failed) _hasError = true;

  LaunchPoint(3);
  const std::shared_ptr<engine::http::Request> list = DirectGet(Assets::URL_CDN_CRC_LIST());
  co_await std::shared_ptr<const engine::Waitable>(list);
  if (TakeCrcList(*list) == Taken::Failed) _hasError = true;

  LaunchPoint(4);
  LaunchUI::Instance().SetProgress(0.1F);
  if (_hasError) co_return;
  co_await OpenContentAndStartLua(relaunch);
  RemoveSoon(*this);
}

void AssetBundleUpdaterRavoCheck::LaunchPoint(int point) const {
  SplunkManager::Instance().SendSplunkLaunchRecord(6, 2, base::Format("point={0},hasError={1}", point, _hasError));
}

engine::Routine AssetBundleUpdaterEditor::StartCheck(bool relaunch) {
  co_await LocalizationManager::Instance().LoadLocalizationAsync();
  LaunchUI::Instance().SetProgress(0.9F);
  // Taken after the word tables have loaded, so the logged time covers StartLua alone.
  const double start = engine::Time::realtimeSinceStartup();
  StartLua(relaunch);
  engine::Log::Info(base::Format("Lua started in {0:f3} s", engine::Time::realtimeSinceStartup() - start));
  RemoveSoon(*this);
}

}  // namespace shell
