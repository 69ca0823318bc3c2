/*
 * Reaches the notification package's Java extension object, keeps it in one engine slot and sends
 * the later calls through it. `Initialize` has to succeed first; until then the queries answer
 * true and the two actions do nothing. Java calls run inside `GuardedJavaCall` with a text that
 * opens the log line of a failure.
 */
#include "shell/services/android_notification_center_extensions.h"

#include "platform/java_bridge.h"
#include "platform/local_notifications.h"
#include "platform/service.h"
#include "shell/core/halvane_utils.h"

namespace shell {
namespace {

using platform::JavaRef;

// `initialized` is set only together with a non-null `extension`, so code that has checked the
// flag may use the reference.
struct Extensions {
  bool initialized = false;
  JavaRef extension;
};

Extensions& State() { return engine::Slot<Extensions>(); }

platform::JavaBridge& Java() { return platform::Service<platform::JavaBridge>(); }

// True while not initialised.
template <class... Args>
bool Enabled(const Args&... arguments) {
  // The arguments pass straight to Java, so no argument asks about the whole app and a channel id
  // asks about that channel.
  const Extensions& state = State();
  if (!state.initialized) return true;
  return platform::GuardedJavaCall("Failed to read whether notifications are enabled: ", [&] {
    return state.extension->Call<bool>("areNotificationsEnabled", arguments...);
  });
}

}  // namespace

bool AndroidNotificationCenterExtensions::Initialize() {
  Extensions& state = State();
  if (state.initialized) return true;
  // Elsewhere than on Android the flag stays false, so the queries go on answering true.
  if (!IsAndroid()) return false;
  // The manager is fetched first because `getExtensionsImpl` needs it along with the application
  // context.
  state.extension = platform::GuardedJavaCall("Failed to reach the notification extensions: ", [] {
    const JavaRef activity = Java().CurrentActivity();
    const auto context = activity->Call<JavaRef>("getApplicationContext");
    const auto manager = Java()
                             .FindClass(platform::kNotificationManagerClass)
                             ->Call<JavaRef>("getNotificationManagerImpl", context, activity)
                             ->Call<JavaRef>("getNotificationManager");
    return Java()
        .FindClass(platform::kNotificationExtensionsClass)
        ->Call<JavaRef>("getExtensionsImpl", context, manager);
  });
  // A failed attempt leaves the flag false, so the next `Initialize` tries again.
  state.initialized = state.extension != nullptr;
  return state.initialized;
}

bool AndroidNotificationCenterExtensions::AreNotificationsEnabled() { return Enabled(); }

bool AndroidNotificationCenterExtensions::AreNotificationsEnabled(const std::string& channelId) {
  return Enabled(channelId);
}

void AndroidNotificationCenterExtensions::JumpToNotificationSetting() {
  const Extensions& state = State();
  if (!state.initialized) return;
  platform::GuardedJavaCall("Failed to jump to notification setting: ",
                            [&] { state.extension->Call("jumpToSettings"); });
}

void AndroidNotificationCenterExtensions::RequestNotificationPermission() {
  if (!State().initialized) return;
  platform::GuardedJavaCall("Failed to request the notification permission: ", [] {
    // Called on the class, not on the stored object, yet it still waits for `Initialize`.
    Java().FindClass(platform::kNotificationExtensionsClass)->Call("RequestNotificationPermission");
  });
}

}  // namespace shell
