#include "shell/core/vibration.h"

#include "engine/system/device.h"
#include "platform/java_bridge.h"
#include "platform/service.h"

namespace shell {
namespace {

struct VibratorService {
  platform::JavaRef vibrator = platform::Service<platform::JavaBridge>().CurrentActivity()->Call<platform::JavaRef>(
      "getSystemService", "vibrator");
};

}  // namespace

void DeviceVibrator::Play(int /*soundId*/, int /*loopCount*/, int64_t millisec) {
  if (engine::Slot<engine::DeviceFacts>().supportsVibration) Vibrate(millisec);
}

void DeviceVibrator::Vibrate(int64_t millisec) { engine::Slot<VibratorService>().vibrator->Call("vibrate", millisec); }

}  // namespace shell
