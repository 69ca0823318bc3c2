#include "desktop/push_messages.h"

#include "base/digest.h"
#include "desktop/journal.h"
#include "desktop/other_thread.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {

using platform::PushMessage;

std::string DesktopPushMessages::Token() const {
  return "push:" + base::Md5Hex("push" + engine::Slot<engine::DeviceFacts>().id);
}

void DesktopPushMessages::SetAutoInitEnabled(bool enabled) {
  Journal::Record(kName, "SetAutoInitEnabled", enabled);
  if (!enabled || std::exchange(_registered, true)) return;
  engine::MainThread::Post(
      [this, token = Token()] { RunOnOtherThread([this, token] { tokenReceived.Raise(token); }); });
}

// Told to fail, the SDK answers without a token.
void DesktopPushMessages::GetToken(base::Callback<void(const std::string& token)> answer) {
  const std::string token = Journal::Record(kName, "GetToken") ? std::string() : Token();
  engine::MainThread::Post([answer = std::move(answer), token] { RunOnOtherThread([&] { answer(token); }); });
}

void DesktopPushMessages::Push(const reflect::Value& data) {
  PushMessage message{.messageId = "desktop:" + std::to_string(++_messages), .from = "desktop"};
  if (data.text()) message.body = *data.text();
  if (!data.IsNil() && !data.text()) message.data = reflect::FromValue<std::map<std::string, std::string>>(data);
  engine::MainThread::Post([this, message] { RunOnOtherThread([&] { messageReceived.Raise(message); }); });
}

void InstallPushMessages() { platform::Provide<platform::PushMessages>(std::make_shared<DesktopPushMessages>()); }

}  // namespace desktop
