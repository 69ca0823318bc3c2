#include "desktop/mobile_services_kit.h"

#include <map>

#include "desktop/journal.h"
#include "desktop/sdk_call.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {
namespace {

using engine::MainThread;

class DesktopWebView final : public platform::WebView, public std::enable_shared_from_this<DesktopWebView> {
 public:
  DesktopWebView(platform::MobileServicesKit& kit, std::string name) : _kit(kit), _name(std::move(name)) {}

  void SetFullScreen() override { EnterSdk(_name, "SetFullScreen"); }
  void SetStyle(platform::WebViewStyle style) override {
    EnterSdk(_name, "SetStyle", style == platform::WebViewStyle::Browser ? "Browser" : "Popup");
  }
  void SetAutoShowWhenLoadComplete(bool autoShow) override {
    EnterSdk(_name, "SetAutoShowWhenLoadComplete", autoShow);
    _autoShow = autoShow;
  }

  void LoadUrl(const std::string& url) override {
    EnterSdk(_name, "LoadUrl", url);
    MainThread::Post([this, self = shared_from_this()] {
      if (!_autoShow || std::exchange(_shown, true)) return;
      _kit.webViewShown.Raise();
    });
  }

  void Hide() override {
    EnterSdk(_name, "Hide");
    MainThread::Post([this, self = shared_from_this()] {
      if (std::exchange(_shown, false)) _kit.webViewHidden.Raise();
    });
  }

 private:
  platform::MobileServicesKit& _kit;
  std::string _name;
  bool _autoShow = false;
  bool _shown = false;
};

bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

void DesktopMobileServicesKit::InitializeNetworkServices(const platform::NetworkServicesSettings& settings) {
  EnterSdk(kName, "InitializeNetworkServices",
           std::map<std::string, reflect::Value>{{"enabled", settings.enabled},
                                                 {"hostIpv4", settings.hostIpv4},
                                                 {"hostIpv6", settings.hostIpv6},
                                                 {"autoStartNotifier", settings.autoStartNotifier},
                                                 {"maxRetryCount", settings.maxRetryCount},
                                                 {"pollIntervalSeconds", settings.pollIntervalSeconds},
                                                 {"timeoutSeconds", settings.timeoutSeconds},
                                                 {"port", settings.port}});
  if (settings.autoStartNotifier) _notifierRunning = true;
}

void DesktopMobileServicesKit::StartNetworkNotifier() {
  EnterSdk(kName, "StartNetworkNotifier");
  _notifierRunning = true;
}

void DesktopMobileServicesKit::StopNetworkNotifier() {
  EnterSdk(kName, "StopNetworkNotifier");
  _notifierRunning = false;
}

std::shared_ptr<platform::WebView> DesktopMobileServicesKit::CreateWebView() {
  EnterSdk(kName, "CreateWebView");
  return std::make_shared<DesktopWebView>(*this, "WebView" + std::to_string(++_webViews));
}

void DesktopMobileServicesKit::RequestReview(bool skipConfirmation) {
  EnterSdk(kName, "RequestReview", skipConfirmation);
}

void DesktopMobileServicesKit::SetConnectivity(bool internet, bool hostReachable) {
  MainThread::Post([this, internet, hostReachable] {
    const bool internetChanged = std::exchange(_internet, internet) != internet;
    const bool hostChanged = std::exchange(_hostReachable, hostReachable) != hostReachable;
    if (!_notifierRunning) return;
    if (internetChanged) internetConnectivityChanged.Raise(internet);
    if (hostChanged) hostReachabilityChanged.Raise(hostReachable);
  });
}

void DesktopMobileServicesKit::OpenLink(const std::optional<std::string>& url) {
  MainThread::Post([this, url] {
    if (url && IsWebAddress(*url)) {
      universalLinkOpened.Raise(url);
    } else {
      customSchemeUrlOpened.Raise(url);
    }
  });
}

void InstallMobileServicesKit() {
  platform::Provide<platform::MobileServicesKit>(std::make_shared<DesktopMobileServicesKit>());
}

}  // namespace desktop
