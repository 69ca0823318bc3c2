// The records that an ad provider hands the rewarded-ad manager and the manager hands Lua: one per ad event, with the
// reward or the revenue where there is one, and the handler type of the ad events.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "reflect/object.h"

namespace shell {

// An earned reward (its type and amount), or a paid impression (currency code, revenue in units of the currency and
// the network's precision code: 0 unknown, 1 estimated, 2 publisher provided, 3 precise).
class MobileAdReward final : public reflect::Object {
 public:
  MobileAdReward(std::string type, float value, int precision = 0)
      : Type(std::move(type)), Value(value), Precision(precision) {}

  std::string Type;
  float Value = 0;
  int Precision = 0;
};

class MobileAdEventArgs final : public reflect::Object {
 public:
  MobileAdEventArgs(std::string adUnitId, std::optional<std::string> message,
                    std::shared_ptr<MobileAdReward> reward = nullptr)
      : AdUnitId(std::move(adUnitId)), Message(std::move(message)), Reward(std::move(reward)) {}

  // The unit, then each property that is set, as "name=value" pieces joined by ", ".
  std::string ToLogString() const;

  // Takes the fields that describe the loaded ad's response from `load`.
  void CopyResponse(const MobileAdEventArgs& load);

  std::string AdUnitId;
  std::optional<std::string> Message;
  std::shared_ptr<MobileAdReward> Reward;
  std::optional<std::string> AdapterName;
  std::optional<std::string> AdNetwork;
  std::optional<std::string> ResponseId;
  std::optional<std::string> SourceId;
  std::optional<std::string> SourceName;
  std::optional<std::string> InstanceId;
  std::optional<std::string> InstanceName;
  std::optional<std::string> Domain;
  int Code = 0;
  int DurationMillis = 0;
  std::optional<std::string> Placement;
  std::optional<std::string> PmId;
};

// (sender, record). Raised on the main thread only.
using MobileAdEvent = base::Event<reflect::Object&, MobileAdEventArgs&>;
using MobileAdEventHandler = MobileAdEvent::Listener;

}  // namespace shell
