// The mobile-services kit, as the shell uses it: network reachability, an in-app web view, the store's review prompt
// and the links that open the app. Its events come on the main thread. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"

namespace platform {

struct NetworkServicesSettings {
  bool enabled = true;
  std::string hostIpv4;
  std::string hostIpv6;  // Empty: none.
  bool autoStartNotifier = false;
  int maxRetryCount = 3;
  float pollIntervalSeconds = 2;
  float timeoutSeconds = 60;
  int port = 0;
};

enum class WebViewStyle { Popup, Browser };

class WebView {
 public:
  virtual ~WebView() = default;

  virtual void SetFullScreen() = 0;
  virtual void SetStyle(WebViewStyle style) = 0;
  virtual void SetAutoShowWhenLoadComplete(bool autoShow) = 0;
  virtual void LoadUrl(const std::string& url) = 0;
  virtual void Hide() = 0;
};

class MobileServicesKit {
 public:
  virtual ~MobileServicesKit() = default;

  virtual void InitializeNetworkServices(const NetworkServicesSettings& settings) = 0;
  virtual void StartNetworkNotifier() = 0;
  virtual void StopNetworkNotifier() = 0;

  virtual std::shared_ptr<WebView> CreateWebView() = 0;

  virtual void RequestReview(bool skipConfirmation) = 0;

  // While the notifier runs.
  base::Event<bool> hostReachabilityChanged;
  base::Event<bool> internetConnectivityChanged;

  // Any web view.
  base::Event<> webViewShown;
  base::Event<> webViewHidden;

  // With the link that opened the app, when the event carries one.
  base::Event<const std::optional<std::string>&> customSchemeUrlOpened;
  base::Event<const std::optional<std::string>&> universalLinkOpened;
};

}  // namespace platform
