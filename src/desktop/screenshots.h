// The desktop's side of screenshot detection: the app's Java observer, which sends the path of each screenshot to the
// object and method it was started with; the Android version that the observer's permission questions read; and the
// run-time permissions, which the player grants when asked, in a later frame.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/permissions.h"

namespace desktop {

inline constexpr std::string_view kScreenshotObserverClass = "com.halvane.tools.ScreenshotLifecycleObserver";
inline constexpr std::string_view kBuildVersionClass = "android.os.Build$VERSION";
inline constexpr int32_t kAndroidApiLevel = 34;

class DesktopPermissions final : public platform::Permissions {
 public:
  static constexpr std::string_view kName = "Permissions";

  bool IsGranted(const std::string& permission) override;
  void Request(const std::string& permission) override;

 private:
  std::set<std::string> _granted;
};

// The player takes a screenshot; while the observer listens, its path goes to the Java side's receiver.
void TakeScreenshot(const std::string& path);

void InstallScreenshots();

}  // namespace desktop
