// What the operating system offers any app: its clipboard, and the handler that opens a link. Main thread only.
#pragma once

#include <string>

namespace platform {

class SystemServices {
 public:
  virtual ~SystemServices() = default;

  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
