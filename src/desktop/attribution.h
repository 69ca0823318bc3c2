// The desktop's attribution service. Started, it attributes the install as organic; `Attribute` plays a later
// attribution, which reaches the service's handlers in the next frame. Its advertising id comes on another thread, as
// a device's does.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/attribution.h"

namespace desktop {

class DesktopAttribution final : public platform::Attribution {
 public:
  static constexpr std::string_view kName = "Attribution";

  void Start(const platform::AttributionConfig& config) override;

  void GetAdid(AdidAnswer answer) override;
  void GetAttribution(AttributionAnswer answer) override;
  void GetGoogleAdId(AdidAnswer answer) override;

  void TrackEvent(const platform::AttributionEvent& event) override;
  void TrackThirdPartySharing(const platform::ThirdPartySharing& sharing) override;

  void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
  void RemoveGlobalCallbackParameter(const std::string& key) override;
  void RemoveGlobalCallbackParameters() override;
  void AddGlobalPartnerParameter(const std::string& key, const std::string& value) override;
  void RemoveGlobalPartnerParameter(const std::string& key) override;
  void RemoveGlobalPartnerParameters() override;

  // A new attribution from `network` and `campaign`, with a deferred link when `deeplink` is not empty. Nothing
  // happens before `Start`.
  void Attribute(const std::string& network, const std::string& campaign, const std::string& deeplink);

 private:
  std::optional<platform::AttributionConfig> _config;
  std::optional<platform::AttributionRecord> _attribution;
  platform::Parameters _callbackParameters;
  platform::Parameters _partnerParameters;
};

}  // namespace desktop
