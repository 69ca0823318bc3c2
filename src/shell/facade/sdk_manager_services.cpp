// The facade's calls into the platform services that other managers carry: the social SDK, local notifications and
// push messages, deep links, business events and the screenshot observer.
#include <nlohmann/json.hpp>

#include "engine/system/main_thread.h"
#include "platform/service.h"
#include "platform/social.h"
#include "reflect/json.h"
#include "shell/facade/sdk_manager.h"
#include "shell/services/android_notification_center_extensions.h"
#include "shell/services/cs_deeplink_manager.h"
#include "shell/services/cs_facebook_mgr.h"
#include "shell/services/cs_tiktok_business_mgr.h"
#include "shell/services/notification_helper.h"
#include "shell/services/push_intake.h"
#include "shell/services/screen_shot_observer.h"

namespace shell {
namespace {

// Where the Java side reports screenshots: the receiver of the first scene, as native event 3001.
constexpr const char* kScreenshotReceiver = "NativeMsgRx";
constexpr const char* kScreenshotMethod = "OnNativeScreenshotDetect";

// The link share's result: 0 when it went without a post id, 1 for anything else.
int LinkShareCode(const std::optional<platform::SocialResult>& result) {
  if (!result || result->error || result->cancelled) return 1;
  if (!result->rawResult || result->rawResult->empty()) return 0;
  const reflect::Json raw = reflect::Json::parse(*result->rawResult, nullptr, false);
  return raw.is_object() && raw.contains("postId") ? 1 : 0;
}

}  // namespace

void SDKManager::StartFacebook() { CSFacebookMgr::Instance().InitFacebook(); }

void SDKManager::StartNotificationChannels() { NotificationHelper::Instance().InitChannel(); }

void SDKManager::RegisterFCMListener() { PushIntake::Instance().RegisterFCMListener(); }

void SDKManager::UnRegisterFCMListener() { PushIntake::Instance().UnRegisterFCMListener(); }

void SDKManager::RequestNotificationPermission() {
  NotificationHelper::Instance();
  AndroidNotificationCenterExtensions::RequestNotificationPermission();
}

void SDKManager::RequestPushToken() { PushIntake::Instance().RequestToken(); }

std::string SDKManager::FCMToken() { return PushIntake::Instance().FCMToken(); }

void SDKManager::SetOnReceivedFCM(PushMessageCallback callback) {
  PushIntake::Instance().SetOnReceivedFCM(std::move(callback));
}

void SDKManager::SetOnFCMToken(PushTokenCallback callback) {
  PushIntake::Instance().SetOnFCMToken(std::move(callback));
}

void SDKManager::OnMessageReceived(const platform::PushMessage& message) {
  PushIntake::Instance().OnMessageReceived(message);
}

void SDKManager::OnPause(bool paused) { PushIntake::Instance().OnApplicationPause(paused); }

void SDKManager::StartBusinessEvents() { CSTikTokBusinessMgr::Instance().Startup(); }

void SDKManager::StartScreenshotObserver() {
  ScreenShotObserver::Instance().StartListenScreenShot(kScreenshotReceiver, kScreenshotMethod, true);
}

void SDKManager::StartListenScreenShot(const std::optional<std::string>& gameObjectName,
                                       const std::optional<std::string>& methodName) {
  ScreenShotObserver::Instance().StartListenScreenShot(gameObjectName, methodName, true);
}

void SDKManager::StopListenScreenShot() { ScreenShotObserver::Instance().StopListenScreenShot(); }

CSDeeplinkManager& SDKManager::DeeplinkSDK() { return CSDeeplinkManager::Instance(); }

void SDKManager::OnDeferredDeeplink(const std::string& deeplink) { CSDeeplinkManager::Instance().OnDeeplink(deeplink); }

void SDKManager::FBShareUrl(const std::string& url) {
  platform::Service<platform::Social>().ShareLink(
      url, "", "", "", [self = Handle<SDKManager>(this)](const std::optional<platform::SocialResult>& result) {
        engine::MainThread::Run([self, code = LinkShareCode(result)] {
          if (self) self->ShareResultCallBack(code, "");
        });
      });
}

}  // namespace shell
