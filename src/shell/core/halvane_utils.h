// Answers about the build and the device: the store it is made for, its packaged files, the class of the device.
#pragma once

#include <string>
#include <string_view>

namespace shell {

enum class StoreChannel { GOOGLE = 1, APPLE, AMAZON, APTOIDE, UWP, SAMSUNG, SAMSUNG_CLOUD };

enum class DeviceModelLevel { LOW = 1, MIDDLE, HIGH, PRO };

// A slot, so that a test can play the build of another store. The shipped player never changes it.
struct Build {
  StoreChannel channel = StoreChannel::APTOIDE;
};

class HalvaneUtils {
 public:
  static StoreChannel CurtChannel();
  static int ChannelId() { return static_cast<int>(CurtChannel()); }
  static std::string ChannelName();

  // The packaged folder itself for an empty `assetPath`.
  static std::string GetStreamingAssetsFilePath(std::string_view assetPath = {});

  // The text of BuildPackInfo.json, or "{}".
  static std::string GetBuildPackInfo();

  static bool IsSupportAstc();
  static DeviceModelLevel GetDeviceLevel();

  static void CS_ProfilerBeginSample(std::string_view /*name*/) {}
  static void CS_ProfilerEndSample() {}
};

// Whether the shell has a Java side to call.
bool IsAndroid();

}  // namespace shell
