// The facade's start-up and its end. Every SDK starts at once, in a fixed order, and no step waits for the answer of
// an earlier one: the analytics service's dependency check finishes in a later frame.
#include <array>

#include "engine/system/device.h"
#include "platform/service.h"
#include "shell/core/android_age_signal_helper.h"
#include "shell/core/logger.h"
#include "shell/core/user_data.h"
#include "shell/facade/editor_sdk_manager.h"
#include "shell/facade/runtime_sdk_manager.h"
#include "shell/facade/sdk_manager.h"

namespace shell {

void SDKManager::Init() {
  // The editor's stand-in answers fixed values; a device, or the desktop playing one, gets the real thing.
  if (engine::Slot<engine::DeviceFacts>().platform == engine::Platform::Editor) {
    _sdkManager = std::make_shared<EditorSDKManager>();
  } else {
    _sdkManager = std::make_shared<RuntimeSDKManager>();
  }
  StartPurchaser();
  _sdkManager->AppleLoginInit();
  StartFacebook();
  StartPushAndAnalytics();
  _sdkManager->InitHelpShift();
  StartBusinessEvents();
  GetGoogleAdId(nullptr);
  AndroidAgeSignalHelper::FetchAgeSignalData(false, 1);
  StartScreenshotObserver();
}

void SDKManager::StartPushAndAnalytics() {
  StartNotificationChannels();
  RegisterFCMListener();
  platform::Service<platform::Analytics>().CheckDependencies(
      [self = Handle<SDKManager>(this)](platform::DependencyStatus status) {
        if (self) self->OnAnalyticsDependencies(status);
      });
}

void SDKManager::OnAnalyticsDependencies(platform::DependencyStatus status) {
  if (status != platform::DependencyStatus::Available) {
    const std::array<reflect::Value, 1> name = {platform::NameOf(status)};
    Logger::LogError("Could not resolve all Firebase dependencies: {0}", name);
    return;
  }
  statics().firebaseInitialized = true;
  platform::Service<platform::Analytics>().SetCollectionEnabled(true);
  FirebaseSetUserId(CS_UserData::Instance().UserId());
  RequestNotificationPermission();
  RequestPushToken();
}

void SDKManager::Dispose() {
  statics()._isAdjustInitialized = false;
  DisposePurchaser();
}

}  // namespace shell
