// The device's share sheet: a file, a text and a link offered to the apps that take them, or to one app alone. Its
// answer comes on whatever thread the sheet chooses; the call is made on the main thread.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"

namespace platform {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

struct ShareContent {
  std::optional<std::string> filePath;
  std::string text;
  std::string url;
  std::optional<std::string> targetPackage;  // The one app to offer it to.
};

class ShareSheet {
 public:
  // The target is the package of the app that the player chose, as far as the sheet tells.
  using Answer = base::Callback<void(ShareResult result, const std::string& target)>;

  virtual ~ShareSheet() = default;

  virtual void Share(const ShareContent& content, Answer answer) = 0;
};

}  // namespace platform
