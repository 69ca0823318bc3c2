// Receives the Java side's messages, each one string, on the object "NativeMsgRx" that the first scene holds, and
// passes them on: screenshots to the scripts as native events, display changes to the display event's subscribers,
// and the install referrer to the platform facade.
#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace shell {

class NativeMsgRx final : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "NativeMsgRx";

  // With the display state's JSON text. Any thread may subscribe and unsubscribe.
  static base::Event<const std::string&>& NativeDisplayChanged();

  void OnNativeScreenshotDetect(const std::optional<std::string>& filePath);
  void OnNativeDisplayChanged(const std::string& json);
  void SetInstallReferrer(const std::optional<std::string>& referrerJson);

 private:
  void OnFirstFrame() override;
};

}  // namespace shell
