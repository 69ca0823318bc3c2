// Starts and stops the app's Java screenshot observer, which then sends the file path of each screenshot to a named
// object and method, and answers whether detection has the media permission it needs on older Android versions.
// Main thread only.
#pragma once

#include <optional>
#include <string>

#include "reflect/object.h"

namespace shell {

class ScreenShotObserver final : public reflect::Object {
 public:
  static constexpr std::string_view kJavaClass = "com.halvane.tools.ScreenshotLifecycleObserver";

  static ScreenShotObserver& Instance();

  // Names that are null or empty are refused with an error line. A failure of the Java side is logged.
  void StartListenScreenShot(const std::optional<std::string>& gameObjectName,
                             const std::optional<std::string>& methodName, bool useDetectScreenCapture);
  void StopListenScreenShot();

  bool HasLegacyMediaPermissionGranted();
  void RequestLegacyMediaPermission();

 private:
  // The permission that reading screenshots takes at this API level; none below 23.
  static std::optional<std::string> LegacyMediaPermission();
};

}  // namespace shell
