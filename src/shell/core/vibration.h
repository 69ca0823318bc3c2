// Shakes the phone. Only the duration reaches the device; an error of the Java side reaches the caller.
#pragma once

#include <cstdint>

namespace shell {

class DeviceVibrator {
 public:
  static void PlayVeryShort() { Play(1519, 1); }
  static void PlayShort() { Play(1521, 20); }
  static void Play() { Play(1350, 200); }
  static void PlayLong() { Play(kNoSound, 500); }
  static void PlayVeryLong() { Play(kNoSound, 900); }
  static void Play(int soundId, int64_t millisec) { Play(soundId, 1, millisec); }

  // Does nothing on a device that cannot vibrate.
  static void Play(int soundId, int loopCount, int64_t millisec);
  static void Vibrate(int64_t millisec);

  // The device's default vibration.
  static void _permission() { PlayLong(); }

 private:
  static constexpr int kNoSound = 0;
};

// The presets that the game's scripts use.
class VibratorTools {
 public:
  static void Play(int soundId, int64_t millisec) { DeviceVibrator::Play(soundId, 1, millisec); }
  static void PlayLoop(int soundId, int loopCount, int64_t millisec) {
    DeviceVibrator::Play(soundId, loopCount, millisec);
  }
  static void PlayVeryShort() { DeviceVibrator::PlayVeryShort(); }
  static void PlayShort() { DeviceVibrator::PlayShort(); }
  static void PlayNormal() { DeviceVibrator::Play(); }
  static void PlayLong() { DeviceVibrator::PlayLong(); }
  static void PlayVeryLong() { DeviceVibrator::PlayVeryLong(); }
};

}  // namespace shell
