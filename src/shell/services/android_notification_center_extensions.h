// The Java side of the notification package beyond what it schedules: whether notifications are enabled, the
// settings screen and the permission request. Until it is initialised notifications count as enabled. A failure of
// the Java side is one log line and a neutral answer. Main thread only.
#pragma once

#include <string>

namespace shell {

class AndroidNotificationCenterExtensions {
 public:
  // True once the extension object is at hand.
  static bool Initialize();

  static bool AreNotificationsEnabled();
  static bool AreNotificationsEnabled(const std::string& channelId);
  static void JumpToNotificationSetting();
  static void RequestNotificationPermission();
};

}  // namespace shell
