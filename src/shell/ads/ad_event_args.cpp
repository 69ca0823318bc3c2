/*
 * Writes an ad event as one line of `name=value` pairs for the log, and carries the response
 * details of a load over to another event. The ad unit comes first and is written even when empty;
 * other details appear only when they hold something.
 */
#include "shell/ads/ad_event_args.h"

#include <vector>

#include "base/format.h"
#include "base/text.h"

namespace shell {
namespace {

bool IsSet(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

std::string MobileAdEventArgs::ToLogString() const {
  std::vector<std::string> items{"adUnit=" + AdUnitId};
  const auto add = [&](std::string_view name, const std::optional<std::string>& value) {
    if (IsSet(value)) items.push_back(std::string(name) + "=" + *value);
  };
  add("adNetwork", AdNetwork);
  add("instanceName", InstanceName);
  add("instanceId", InstanceId);
  add("responseId", ResponseId);
  add("sourceName", SourceName);
  add("sourceId", SourceId);
  // Zero or less counts as not known and is left out.
  if (DurationMillis > 0) items.push_back(base::Format("loadDurMillis={0}", DurationMillis));
  add("placement", Placement);
  add("pmid", PmId);
  if (Reward) {
    // Currency and revenue are tested separately, so either can appear alone.
    if (!Reward->Type.empty()) items.push_back("currency=" + Reward->Type);
    if (Reward->Value > 0) items.push_back(base::Format("revenue={0}", Reward->Value));
  }
  return base::Join(items, ", ");
}

// Overwrites without testing, so a detail that is unset in `load` is unset here too. The ad unit,
// placement, duration and reward stay this event's own.
void MobileAdEventArgs::CopyResponse(const MobileAdEventArgs& load) {
  AdapterName = load.AdapterName;
  ResponseId = load.ResponseId;
  AdNetwork = load.AdNetwork;
  InstanceId = load.InstanceId;
  InstanceName = load.InstanceName;
  SourceId = load.SourceId;
  SourceName = load.SourceName;
}

}  // namespace shell
