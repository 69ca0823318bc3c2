// The platform facade's intake of push messages and of the push token. A data message's "trans_data" text is kept in
// the preferences under "fcm_notification_data", but only within a window: open from the start and while the app is
// paused, closed by the first data message and 10 seconds of game time after each resume. Events of the SDK that come
// on another thread are handed to the main thread before they touch the preferences or reach a script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/push_messages.h"
#include "shell/core/singleton.h"

namespace shell {

class PushIntake final : public Singleton<PushIntake> {
 public:
  static constexpr const char* kPayloadKey = "fcm_notification_data";
  static constexpr const char* kPayloadField = "trans_data";
  static constexpr double kWindowAfterResume = 10;  // Seconds of game time.

  // The window's states.
  static constexpr int32_t kOpenAfterStart = 0;
  static constexpr int32_t kOpenWhilePaused = 1;
  static constexpr int32_t kClosed = 2;

  using MessageCallback = base::Callback<void(const platform::PushMessage& message)>;
  using TokenCallback = base::Callback<void(const std::string& token)>;

  void Init() override;
  void Dispose() override { UnRegisterFCMListener(); }

  // Registers the device for pushes at the SDK's start and listens for the token and for messages.
  void RegisterFCMListener();
  void UnRegisterFCMListener();
  // Asks for the token; it is kept and goes to the script's token callback.
  void RequestToken();

  const std::string& FCMToken() const { return fcmToken; }
  void SetOnReceivedFCM(MessageCallback callback) { onReceivedFCM = std::move(callback); }
  void SetOnFCMToken(TokenCallback callback) { onFCMToken = std::move(callback); }

  void OnMessageReceived(const platform::PushMessage& message);
  void OnTokenReceived(const std::string& token);

  // What the facade hears of the app's pause and resume.
  void OnApplicationPause(bool paused);

  int32_t gameStateWhenCheckPush = kOpenAfterStart;

 private:
  void CloseWindowsDue();

  std::string fcmToken;
  MessageCallback onReceivedFCM;
  TokenCallback onFCMToken;
  std::vector<double> _closeAt;  // Game times at which the window closes, one for each resume.
  base::Event<const std::string&>::Listener _tokenListener;
  base::Event<const platform::PushMessage&>::Listener _messageListener;
};

}  // namespace shell
