/*
 * Hands both kinds of report to the facade inside `engine::Guarded`, so that a throwing service
 * does not unwind into the calling ad code.
 */
#include "shell/ads/ad_reports.h"

#include "engine/system/log.h"
#include "shell/core/facade_core.h"

namespace shell {

void LogRewardVideo(const std::string& name, const std::string& value) {
  engine::Guarded([&] { Facade().FirebaseLogEvent("RewardVideo", name, value); });
}

void SetAdCrashKey(const std::string& key, const std::string& value) {
  engine::Guarded([&] { Facade().FirebaseSetCustomKey(key, value); });
}

}  // namespace shell
