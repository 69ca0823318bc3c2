// The help-desk SDK, as far as the shell uses it: its install, who the player is, and the screens of frequent
// questions and of a conversation. Main thread only.
#pragma once

#include <map>
#include <string>

#include "reflect/value.h"

namespace platform {

class HelpDesk {
 public:
  // Settings by name, as the SDK takes them: texts, flags, lists and maps.
  using Config = std::map<std::string, reflect::Value>;

  virtual ~HelpDesk() = default;

  virtual void Install(const std::string& platformId, const std::string& domain, const Config& config) = 0;
  virtual void Logout() = 0;
  virtual void Login(const std::map<std::string, std::string>& user) = 0;
  virtual void ShowFAQs(const Config& config) = 0;
  virtual void ShowConversation(const Config& config) = 0;
};

}  // namespace platform
