/*
 * Looks up the current Android activity through the Java bridge and logs when there is none; the
 * query answers an empty JSON object either way.
 */
#include "shell/core/android_age_signal_helper.h"

#include "platform/java_bridge.h"
#include "platform/service.h"

namespace shell {
namespace {

struct AgeSignalState {
  // Kept in the slot once found. While it is null, each HasActivity call tries the lookup again.
  platform::JavaRef _currentActivity;
};

bool HasActivity() {
  platform::JavaRef& activity = engine::Slot<AgeSignalState>()._currentActivity;
  if (!activity) {
    activity = platform::GuardedJavaCall("[AndroidAgeSignalHelper] 获取 Activity 失败: ",
                                         [] { return platform::Service<platform::JavaBridge>().CurrentActivity(); });
  }
  return activity != nullptr;
}

}  // namespace

void AndroidAgeSignalHelper::FetchAgeSignalData(bool /*isTestMode*/, int /*testOption*/) {
  if (!HasActivity()) engine::Log::Error("[AndroidAgeSignalHelper] Activity 为 null，无法调用");
}

std::string AndroidAgeSignalHelper::GetAgeSignalDataJson() {
  if (!HasActivity()) engine::Log::Warning("[AndroidAgeSignalHelper] Activity 为 null，返回空 JSON");
  return "{}";
}

}  // namespace shell
