// The desktop's stand-ins for the SDKs behind rewarded ads (the ads SDK, its consent service and the attribution
// SDK's ad revenue), and the controls that let a script play the player's side of them.
#pragma once

#include "platform/ad_revenue_tracker.h"

namespace reflect {
class Registry;
}

namespace desktop {

// Journals each record under "Attribution"; told to fail, it throws.
class DesktopAdRevenueTracker final : public platform::AdRevenueTracker {
 public:
  static constexpr std::string_view kName = "Attribution";

  void TrackAdRevenue(const AdRevenue& adRevenue) override;
};

// Provides the three to the running player.
void InstallAdSdks();

// More members of `CS.Desktop.Device`.
void DescribeAdControls(reflect::Registry& types);

}  // namespace desktop
