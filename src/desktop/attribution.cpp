#include "desktop/attribution.h"

#include <algorithm>

#include "base/digest.h"
#include "desktop/other_thread.h"
#include "desktop/sdk_call.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"

namespace desktop {
namespace {

using platform::Parameters;

std::string DeviceDigest(std::string_view salt) {
  return base::Md5Hex(std::string(salt) + engine::Slot<engine::DeviceFacts>().id);
}

// As the service lists them: pairs of key and value.
std::vector<std::vector<std::string>> Shown(const Parameters& parameters) {
  std::vector<std::vector<std::string>> shown;
  for (const auto& [key, value] : parameters) shown.push_back({key, value});
  return shown;
}

void Put(Parameters& parameters, const std::string& key, const std::string& value) {
  const auto found = std::ranges::find(parameters, key, &Parameters::value_type::first);
  if (found == parameters.end()) {
    parameters.emplace_back(key, value);
  } else {
    found->second = value;
  }
}

void Erase(Parameters& parameters, const std::string& key) {
  std::erase_if(parameters, [&](const auto& parameter) { return parameter.first == key; });
}

}  // namespace

void DesktopAttribution::Start(const platform::AttributionConfig& config) {
  EnterSdk(kName, "Start", config.appToken, static_cast<int>(config.environment), static_cast<int>(config.logLevel),
           config.sendInBackground, config.launchDeferredDeeplink, config.fbAppId);
  _config = config;
  if (!_attribution) {
    _attribution = platform::AttributionRecord{
        .trackerToken = DeviceDigest("tracker").substr(0, 6), .trackerName = "Organic", .network = "Organic"};
    _attribution->adid = DeviceDigest("adid");
  }
}

void DesktopAttribution::GetAdid(AdidAnswer answer) {
  std::optional<std::string> adid;
  if (!Journal::Record(kName, "GetAdid")) adid = DeviceDigest("adid");
  engine::MainThread::Post([answer = std::move(answer), adid = std::move(adid)] { answer(adid); });
}

void DesktopAttribution::GetAttribution(AttributionAnswer answer) {
  std::optional<platform::AttributionRecord> attribution;
  if (!Journal::Record(kName, "GetAttribution")) attribution = _attribution;
  engine::MainThread::Post([answer = std::move(answer), attribution = std::move(attribution)] { answer(attribution); });
}

void DesktopAttribution::GetGoogleAdId(AdidAnswer answer) {
  std::optional<std::string> id;
  if (!Journal::Record(kName, "GetGoogleAdId")) {
    const std::string digest = DeviceDigest("gaid");
    id = digest.substr(0, 8) + "-" + digest.substr(8, 4) + "-" + digest.substr(12, 4) + "-" + digest.substr(16, 4) +
         "-" + digest.substr(20, 12);
  }
  RunOnOtherThread([answer = std::move(answer), id = std::move(id)] { answer(id); });
}

void DesktopAttribution::TrackEvent(const platform::AttributionEvent& event) {
  EnterSdk(kName, "TrackEvent", event.eventToken, event.revenue, event.currency, Shown(event.callbackParameters),
           Shown(event.partnerParameters));
}

void DesktopAttribution::TrackThirdPartySharing(const platform::ThirdPartySharing& sharing) {
  EnterSdk(kName, "TrackThirdPartySharing", sharing.enabled, sharing.granularOptions);
}

void DesktopAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  EnterSdk(kName, "AddGlobalCallbackParameter", key, value);
  Put(_callbackParameters, key, value);
}

void DesktopAttribution::RemoveGlobalCallbackParameter(const std::string& key) {
  EnterSdk(kName, "RemoveGlobalCallbackParameter", key);
  Erase(_callbackParameters, key);
}

void DesktopAttribution::RemoveGlobalCallbackParameters() {
  EnterSdk(kName, "RemoveGlobalCallbackParameters");
  _callbackParameters.clear();
}

void DesktopAttribution::AddGlobalPartnerParameter(const std::string& key, const std::string& value) {
  EnterSdk(kName, "AddGlobalPartnerParameter", key, value);
  Put(_partnerParameters, key, value);
}

void DesktopAttribution::RemoveGlobalPartnerParameter(const std::string& key) {
  EnterSdk(kName, "RemoveGlobalPartnerParameter", key);
  Erase(_partnerParameters, key);
}

void DesktopAttribution::RemoveGlobalPartnerParameters() {
  EnterSdk(kName, "RemoveGlobalPartnerParameters");
  _partnerParameters.clear();
}

void DesktopAttribution::Attribute(const std::string& network, const std::string& campaign,
                                   const std::string& deeplink) {
  if (!_config) return;
  _attribution->network = network;
  _attribution->trackerName = campaign.empty() ? network : network + "::" + campaign;
  _attribution->campaign = campaign;
  engine::MainThread::Post(
      [handler = _config->attributionChangedHandler, attribution = *_attribution] { handler(attribution); });
  if (!deeplink.empty() && _config->launchDeferredDeeplink) {
    engine::MainThread::Post([handler = _config->deferredDeeplinkHandler, deeplink] { handler(deeplink); });
  }
}

}  // namespace desktop
