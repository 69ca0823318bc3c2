// The desktop's share sheet, clipboard, link handler and UI particles. With a window, the clipboard and links go to
// the desktop itself through SDL; without one they only reach the journal. The share sheet answers on another
// thread, as a device's does: the chosen app is the one the content was limited to, else none that it names.
#pragma once

#include <string>

#include "platform/share_sheet.h"
#include "platform/system_services.h"
#include "platform/ui_particles.h"

namespace desktop {

class DesktopShareSheet final : public platform::ShareSheet {
 public:
  static constexpr std::string_view kName = "ShareSheet";

  // Told to fail, the sheet answers the result whose number `FailNext` gives.
  void Share(const platform::ShareContent& content, Answer answer) override;
};

class DesktopSystemServices final : public platform::SystemServices {
 public:
  static constexpr std::string_view kName = "System";

  void CopyToClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;

  const std::string& clipboard() const { return _clipboard; }

 private:
  std::string _clipboard;
};

class DesktopUiParticles final : public platform::UiParticles {
 public:
  static constexpr std::string_view kName = "UiParticles";

  void ClearActiveParticles() override;
};

}  // namespace desktop
