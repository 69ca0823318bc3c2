// The rewarded ads' analytics events and crash-report keys, through the platform facade. A failure of either service
// is logged and does not stop the ad. Main thread only.
#pragma once

#include <string>

namespace shell {

// One "RewardVideo" event with this one parameter.
void LogRewardVideo(const std::string& name, const std::string& value);

// An empty value is not set.
void SetAdCrashKey(const std::string& key, const std::string& value);

}  // namespace shell
