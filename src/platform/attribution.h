// The attribution SDK, as far as the shell uses it: its start, the install's attribution and ids, tracked events with
// their parameters, and the partner-sharing settings. Its answers come on whatever thread the SDK chooses; the calls
// are made on the main thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.h"

namespace platform {

// Where the install came from, as the service attributes it.
struct AttributionRecord {
  std::string trackerToken;
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
  std::string clickLabel;
  std::string adid;
  std::string costType;
  std::optional<double> costAmount;
  std::string costCurrency;
  std::string fbInstallReferrer;
};

enum class AttributionEnvironment { Sandbox, Production };

// The service's log levels, from the most talkative.
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  std::string fbAppId;
  base::Callback<void(const std::string& deeplink)> deferredDeeplinkHandler;
  base::Callback<void(const AttributionRecord& attribution)> attributionChangedHandler;
};

using Parameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionEvent {
  std::string eventToken;
  std::optional<double> revenue;
  std::string currency;
  Parameters callbackParameters;  // In the order they were added.
  Parameters partnerParameters;
};

// What the install lets partners have. The granular options are per partner, by name.
struct ThirdPartySharing {
  std::optional<bool> enabled;  // Left unset, the service keeps its own.
  std::map<std::string, std::map<std::string, std::string>> granularOptions;
};

class Attribution {
 public:
  using AdidAnswer = base::Callback<void(const std::optional<std::string>& adid)>;
  using AttributionAnswer = base::Callback<void(const std::optional<AttributionRecord>& attribution)>;

  virtual ~Attribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;

  // Each answers once, in a later frame; without a value when the service has none.
  virtual void GetAdid(AdidAnswer answer) = 0;
  virtual void GetAttribution(AttributionAnswer answer) = 0;
  // Also before `Start`.
  virtual void GetGoogleAdId(AdidAnswer answer) = 0;

  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackThirdPartySharing(const ThirdPartySharing& sharing) = 0;

  virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveGlobalCallbackParameter(const std::string& key) = 0;
  virtual void RemoveGlobalCallbackParameters() = 0;
  virtual void AddGlobalPartnerParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveGlobalPartnerParameter(const std::string& key) = 0;
  virtual void RemoveGlobalPartnerParameters() = 0;
};

}  // namespace platform
