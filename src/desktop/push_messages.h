// The desktop's push-messaging SDK: it gives the device a token once registration is on, and delivers the messages
// that a script pushes. Its events and answers come from another thread, in a later frame.
#pragma once

#include <mutex>

#include "platform/push_messages.h"
#include "reflect/value.h"

namespace desktop {

class DesktopPushMessages final : public platform::PushMessages {
 public:
  static constexpr std::string_view kName = "PushMessages";

  void SetAutoInitEnabled(bool enabled) override;
  void GetToken(base::Callback<void(const std::string& token)> answer) override;

  // A message with this data map, or without one for nil; a text is the notification's body.
  void Push(const reflect::Value& data);

 private:
  std::string Token() const;

  bool _registered = false;
  int _messages = 0;
};

void InstallPushMessages();

}  // namespace desktop
