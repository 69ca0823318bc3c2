#include "desktop/push_messages.h"

#include "base/digest.h"
#include "desktop/journal.h"
#include "desktop/sdk_answer.h"
#include "engine/system/device.h"
#include "platform/service.h"

namespace desktop {

using platform::PushMessage;

std::string DesktopPushMessages::Token() const {
  return "push:" + base::Md5Hex("push" + engine::Slot<engine::DeviceFacts>().id);
}

void DesktopPushMessages::SetAutoInitEnabled(bool enabled) {
  Journal::Record(kName, "SetAutoInitEnabled", enabled);
  if (!enabled || std::exchange(_registered, true)) return;
  AnswerLater([this, token = Token()] { tokenReceived.Raise(token); }, true);
}

// Told to fail, the SDK answers without a token.
void DesktopPushMessages::GetToken(base::Callback<void(const std::string& token)> answer) {
  const std::string token = Journal::Record(kName, "GetToken") ? std::string() : Token();
  AnswerLater([answer = std::move(answer), token] { answer(token); }, true);
}

void DesktopPushMessages::Push(const reflect::Value& data) {
  PushMessage message{.messageId = "desktop:" + std::to_string(++_messages), .from = "desktop"};
  if (data.text()) message.body = *data.text();
  if (!data.IsNil() && !data.text()) message.data = reflect::FromValue<std::map<std::string, std::string>>(data);
  AnswerLater([this, message] { messageReceived.Raise(message); }, true);
}

void InstallPushMessages() { platform::Provide<platform::PushMessages>(std::make_shared<DesktopPushMessages>()); }

}  // namespace desktop
