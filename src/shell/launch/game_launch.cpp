/*
 * Runs the launch as one routine: it stamps the start time, sets the runtime options, starts the
 * managers in order with a frame between groups, places the launch screen, and ends in the update
 * check. The screen is awaited before the check, so the check's progress has somewhere to appear.
 * A relaunch renews only the stamp and runs the check again, relying on the managers and the
 * server address that the first launch left in place.
 */
#include "shell/launch/game_launch.h"

#include "base/format.h"
#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/core/app_const.h"
#include "shell/core/device_info.h"
#include "shell/core/logger_helper.h"
#include "shell/core/shared_values.h"
#include "shell/core/user_data.h"
#include "shell/debug/debugger_manager.h"
#include "shell/facade/sdk_manager.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/launch_ui.h"
#include "shell/localization/localization_manager.h"
#include "shell/net/http_network.h"
#include "shell/services/cs_deeplink_manager.h"
#include "shell/services/cs_mobile_game_kits.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

using engine::NextFrame;
using engine::SceneObject;

constexpr int kLowMemoryMb = 3100;

// These settings are global and stay in force after the launch, until something else changes them.
void SetRuntimeDials() {
  engine::Application& application = engine::Slot<engine::Application>();
  application.multiTouchEnabled = false;
  application.targetFrameRate = 60;
  application.backgroundLoadingPriority = engine::LoadingPriority::High;
  engine::Slot<engine::Screen>().neverSleep = true;
}

// Telemetry must not stop the launch.
void SendDiskSpaceRecord() {
  // The disk queries are inside the block too, so an exception from them is swallowed just like
  // one from the sending.
  try {
    SplunkManager::Instance().SendSplunkLaunchRecord(
        6, 1,
        base::Format("disk_total={0}, disk_free={1}", SDKManager::Instance().GetTotalDiskSpace(),
                     SDKManager::Instance().GetFreeDiskSpace()));
  } catch (const std::exception&) {
  }
}

}  // namespace

std::string GameLaunch::LAUNCH_TS() { return engine::Slot<SharedValues>().LAUNCH_TS; }

// The stamp lives in the shared state, not in this component, so `Relaunch` can replace it without
// a `GameLaunch` at hand.
void GameLaunch::SetLAUNCH_TS(const std::string& stamp) { engine::Slot<SharedValues>().LAUNCH_TS = stamp; }

void GameLaunch::StampLaunch() { SetLAUNCH_TS(engine::Time::UtcNow().ToString("MMdd_HHmmss")); }

void GameLaunch::OnFirstFrame() { StartRoutine(Launch()); }

// One group of managers a frame, so that each frame stays short and each group settles before the next uses it.
engine::Routine GameLaunch::Launch() {
  StampLaunch();
  SetRuntimeDials();
  CS_UserData::Instance().Startup();
  CS_DeviceInfo::Instance().Startup();
  co_await NextFrame{};

  LoggerHelper::Instance().Startup();
  DebuggerManager::Instance().Startup();
  SplunkManager::Instance().Startup();
  co_await NextFrame{};

  HttpNetwork::Instance().Startup();
  LocalizationManager::Instance().Startup();
  co_await NextFrame{};

  SDKManager::Instance().Startup();
  co_await NextFrame{};

  CSMobileGameKits::Instance().Startup();
  co_await NextFrame{};

  CSDeeplinkManager::Instance().Startup();
  co_await NextFrame{};

  ApplyLowMemoryQuality();
  // The routine waits here until the template has been dealt with; without one the callback
  // returns early and the launch carries on.
  co_await AssetBundleManager::Instance().LoadLaunchUI(&GameLaunch::OnLaunchUILoaded);

  SendDiskSpaceRecord();
  // Must come before the check, which takes the server base from the shared state when it starts.
  Assets::DynamicServerUrl() = AppConst::CDN_URL() + "/android/";
  co_await AssetBundleUpdater::Instance().StartCheck(false);
}

void GameLaunch::ApplyLowMemoryQuality() {
  // The limit itself counts as low memory: 3100 MB lowers the quality and 3101 MB leaves it alone.
  if (engine::Slot<engine::DeviceFacts>().memoryMb > kLowMemoryMb) return;
  const std::vector<std::string>& names = engine::Quality::names();
  for (size_t level = 0; level < names.size(); ++level) {
    // The spelling has to match the name in the quality settings. The search is case-sensitive,
    // and when no name matches the current level stays.
    if (names[level].find("lowMomery") == std::string::npos) continue;
    engine::Quality::SetLevel(static_cast<int>(level));
    return;
  }
}

void GameLaunch::OnLaunchUILoaded(std::shared_ptr<SceneObject> launchTemplate) {
  if (!launchTemplate) return;
  SceneObject* layer = SceneObject::Find(LaunchUI::kLaunchLayerPath);
  if (!layer) {
    engine::Log::Error(
        base::Format("The first scene lacks {0}: the launch goes on without its screen", LaunchUI::kLaunchLayerPath));
    return;
  }
  // The copy becomes a child of the layer, so its position and scale are then reset relative to
  // that layer.
  SceneObject& screen = engine::Instantiate(*launchTemplate, &layer->transform());
  screen.transform().anchoredPosition = {0, 0};
  screen.transform().localScale = {1, 1, 1};
  // `LaunchUI` finds its parts by paths that begin with "UILaunch", so the copy needs this exact
  // name before the controller starts. Under another name the bar, the text and the backgrounds
  // would not be found.
  screen.name = "UILaunch";
  screen.SetActive(true);
  LaunchUI::Instance().Startup();
  // The first scene's own background, which the screen replaces.
  if (auto* placeholder = layer->GetComponent<engine::Image>()) placeholder->SetEnabled(false);
}

void Relaunch::OnFirstFrame() { StartRoutine(Run()); }

engine::Routine Relaunch::Run() {
  GameLaunch::StampLaunch();
  co_await AssetBundleUpdater::Instance().StartCheck(true);
}

}  // namespace shell
