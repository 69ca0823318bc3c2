/*
 * Answers questions about the store channel, packaged files and device class from slots and the
 * current player, without caching.
 */
#include "shell/core/halvane_utils.h"

#include "engine/system/device.h"
#include "engine/system/player.h"
#include "reflect/convert.h"

namespace shell {

using engine::DeviceFacts;
using engine::Slot;

StoreChannel HalvaneUtils::CurtChannel() { return Slot<Build>().channel; }

std::string HalvaneUtils::ChannelName() { return reflect::NameOf(CurtChannel()); }

std::string HalvaneUtils::GetStreamingAssetsFilePath(std::string_view assetPath) {
  const base::Path& folder = engine::Player::Current().folders().packaged;
  return assetPath.empty() ? folder : folder / assetPath;
}

std::string HalvaneUtils::GetBuildPackInfo() {
  // A file that cannot be read gives "{}", so the caller still has JSON to parse.
  return base::ReadFile(GetStreamingAssetsFilePath("BuildPackInfo.json")).value_or("{}");
}

bool HalvaneUtils::IsSupportAstc() {
  return Slot<DeviceFacts>().supportsAstc6x6 || Slot<DeviceFacts>().supportsAstcHdr6x6;
}

DeviceModelLevel HalvaneUtils::GetDeviceLevel() {
  const int memoryMb = Slot<DeviceFacts>().memoryMb;
  // The upper bounds are inclusive: 3100 MB is LOW, 3101 is MIDDLE, 8000 is HIGH and 8001 is PRO.
  if (memoryMb <= 3100) return DeviceModelLevel::LOW;
  if (memoryMb <= 6000) return DeviceModelLevel::MIDDLE;
  return memoryMb <= 8000 ? DeviceModelLevel::HIGH : DeviceModelLevel::PRO;
}

bool IsAndroid() { return Slot<DeviceFacts>().platform == engine::Platform::Android; }

}  // namespace shell
