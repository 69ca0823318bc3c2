/*
 * Relays four kit events to callbacks that scripts register, and forwards the remaining calls to
 * the kit, the settings screens and the games adapter. Startup subscribes, and Dispose drops the
 * callbacks and unsubscribes; both use the same helper on listeners kept in the object. The
 * lambdas hold a handle and test it first, so an event or sign-in answer that outlives the object
 * does nothing.
 */
#include "shell/services/cs_mobile_game_kits.h"

#include "platform/service.h"
#include "shell/core/android_sdk_helper.h"

namespace shell {
namespace {

platform::MobileServicesKit& Kit() { return platform::Service<platform::MobileServicesKit>(); }

}  // namespace

void CSMobileGameKits::Startup() {
  MonoSingleton::Startup();
  CSGooglePlayGamesAdapter::Activate();
  // Without this a second Startup would overwrite the only listeners that can remove the earlier
  // subscriptions, and scripts would hear each change twice.
  Unsubscribe();
  const Handle<CSMobileGameKits> self = this;
  _hostReachability = Kit().hostReachabilityChanged.Add([self](bool reachable) {
    if (self) self->_hostReachabilityChangeHandler(reachable);
  });
  _internetConnectivity = Kit().internetConnectivityChanged.Add([self](bool connected) {
    if (self) self->_internetStateChangeHandler(connected);
  });
  _webViewShown = Kit().webViewShown.Add([self] {
    if (self) self->_webViewChangeHandler(true);
  });
  _webViewHidden = Kit().webViewHidden.Add([self] {
    if (self) self->_webViewChangeHandler(false);
  });
}

void CSMobileGameKits::Unsubscribe() {
  platform::MobileServicesKit& kit = Kit();
  kit.hostReachabilityChanged.Remove(_hostReachability);
  kit.internetConnectivityChanged.Remove(_internetConnectivity);
  kit.webViewShown.Remove(_webViewShown);
  kit.webViewHidden.Remove(_webViewHidden);
}

void CSMobileGameKits::Dispose() {
  _authStatusChangeHandler = nullptr;
  _internetStateChangeHandler = _hostReachabilityChangeHandler = _webViewChangeHandler = nullptr;
  Unsubscribe();
  MonoSingleton::Dispose();
}

void CSMobileGameKits::ConfigureNetworkServices(const std::string& serverIP, int32_t serverPort) {
  Kit().InitializeNetworkServices({.enabled = true,
                                   .hostIpv4 = serverIP,
                                   .autoStartNotifier = false,
                                   .maxRetryCount = 3,
                                   .pollIntervalSeconds = 2,
                                   .timeoutSeconds = 60,
                                   .port = serverPort});
  // Auto-start is off in the settings above, so the notifier is started here, once they are in
  // place.
  Kit().StartNetworkNotifier();
}

void CSMobileGameKits::StartNetworkNotifier() { Kit().StartNetworkNotifier(); }

void CSMobileGameKits::StopNetworkNotifier() { Kit().StopNetworkNotifier(); }

void CSMobileGameKits::OpenWebView(const std::string& url) {
  _webView = Kit().CreateWebView();
  _webView->SetFullScreen();
  _webView->SetStyle(platform::WebViewStyle::Browser);
  // Set before the load begins, so that it already holds when the page completes.
  _webView->SetAutoShowWhenLoadComplete(true);
  _webView->LoadUrl(url);
}

void CSMobileGameKits::CloseWebView() {
  // The member is emptied before Hide, so a second close does nothing, and the local pointer keeps
  // the view alive during the call.
  if (const std::shared_ptr<platform::WebView> kept = std::exchange(_webView, nullptr)) kept->Hide();
}

void CSMobileGameKits::OpenApplicationSettings() { AndroidSDKHelper::Instance().OpenApplicationSettings(); }

void CSMobileGameKits::OpenNotificationSettings() { AndroidSDKHelper::Instance().OpenNotificationSettings(); }

void CSMobileGameKits::RateApp(bool skipConfirmation) { Kit().RequestReview(skipConfirmation); }

void CSMobileGameKits::GameCenterAuth(bool interactive) {
  CSGooglePlayGamesAdapter::Authenticate(interactive, [self = Handle<CSMobileGameKits>(this)](int32_t status) {
    // The handler is looked up when a status arrives, so one registered during the sign-in still
    // gets the later answer.
    if (self) self->_authStatusChangeHandler(status);
  });
}

}  // namespace shell
