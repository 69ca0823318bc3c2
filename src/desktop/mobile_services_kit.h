// The desktop's mobile-services kit: it reports the connectivity that a script sets while its notifier runs, shows a
// web view once its page has loaded, and opens the app with the links that a script opens: web addresses as universal
// links, anything else as a custom-scheme link. Events come in a later frame.
#pragma once

#include "platform/mobile_services_kit.h"

namespace desktop {

class DesktopMobileServicesKit final : public platform::MobileServicesKit {
 public:
  static constexpr std::string_view kName = "MobileServicesKit";

  void InitializeNetworkServices(const platform::NetworkServicesSettings& settings) override;
  void StartNetworkNotifier() override;
  void StopNetworkNotifier() override;
  std::shared_ptr<platform::WebView> CreateWebView() override;
  void RequestReview(bool skipConfirmation) override;

  void SetConnectivity(bool internet, bool hostReachable);
  void OpenLink(const std::optional<std::string>& url);

 private:
  bool _notifierRunning = false;
  bool _internet = true;
  bool _hostReachable = true;
  int _webViews = 0;
};

void InstallMobileServicesKit();

}  // namespace desktop
