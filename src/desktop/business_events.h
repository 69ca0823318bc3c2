// The desktop's business-events SDK: it starts in a later frame when it has an app id and journals each event.
#pragma once

#include "platform/business_events.h"

namespace desktop {

class DesktopBusinessEvents final : public platform::BusinessEvents {
 public:
  static constexpr std::string_view kName = "BusinessEvents";

  void Start(const platform::BusinessEventsConfig& config,
             base::Callback<void(bool started, int code, const std::string& message)> answer) override;
  void TrackEvent(const std::string& name, const std::string& eventId,
                  const std::map<std::string, std::string>& properties) override;
  void TrackPurchase(const platform::PurchaseEvent& event) override;
  void TrackCheckout(const platform::PurchaseEvent& event) override;
  void TrackAdRevenue(const std::map<std::string, reflect::Value>& revenue) override;
};

void InstallBusinessEvents();

}  // namespace desktop
