// The push-messaging SDK, as the shell uses it: the device's token and the messages pushed to it. Its events come on
// whatever thread the SDK chooses; the other calls are made on the main thread.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/event.h"

namespace platform {

struct PushMessage {
  std::string messageId;
  std::string from;
  std::optional<std::map<std::string, std::string>> data;  // Absent for a message that has no data part.
  std::optional<std::string> title;                        // Of the notification part, when there is one.
  std::optional<std::string> body;
};

class PushMessages {
 public:
  virtual ~PushMessages() = default;

  // On, the SDK registers the device at start and raises `tokenReceived` once the token exists.
  virtual void SetAutoInitEnabled(bool enabled) = 0;

  // Answers once, on any thread; empty when the SDK has none to give.
  virtual void GetToken(base::Callback<void(const std::string& token)> answer) = 0;

  base::Event<const std::string&> tokenReceived;
  base::Event<const PushMessage&> messageReceived;
};

}  // namespace platform
