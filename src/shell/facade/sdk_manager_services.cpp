// The facade's calls into the platform services that other managers carry: the social SDK, local notifications and
// push messages, business events and the screenshot observer.
#include "shell/facade/sdk_manager.h"

namespace shell {

// These managers are not part of this build yet; each keeps its place in the start-up.
void SDKManager::StartFacebook() {}
void SDKManager::StartNotificationChannels() {}
void SDKManager::RegisterFCMListener() {}
void SDKManager::UnRegisterFCMListener() {}
void SDKManager::RequestNotificationPermission() {}
void SDKManager::RequestPushToken() {}
void SDKManager::StartBusinessEvents() {}
void SDKManager::StartScreenshotObserver() {}
void SDKManager::OnDeferredDeeplink(const std::string& /*deeplink*/) {}

}  // namespace shell
