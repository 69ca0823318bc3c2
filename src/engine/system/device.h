// What the engine knows of the device and its screen, and the few dials that the app may turn. Each is a slot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/system/slots.h"

namespace engine {

enum class Platform { Android, IOS, Editor };

enum class SystemLanguage {
  Arabic = 1,
  Dutch = 9,
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Polish = 27,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Turkish = 37,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// From a locale such as "fr", "de_AT.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct DeviceFacts {
  DeviceFacts();

  Platform platform = Platform::Android;
  std::string id;
  std::string model;
  std::string operatingSystem;
  int memoryMb;
  SystemLanguage language;
  bool supportsVibration = true;
  bool supportsAstc6x6 = true;
  bool supportsAstcHdr6x6 = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string name;           // What the device calls itself.
  std::string processorType;  // Empty when the system does not say.
  int processorCount = 1;
};

// In pixels, from the bottom left corner.
struct Screen {
  Screen();

  // The safe area becomes the whole screen.
  void Resize(int newWidth, int newHeight);

  int width = 0;
  int height = 0;
  Rect safeArea;
  bool neverSleep = false;
};

enum class LoadingPriority { Low, Normal, High };

struct Application {
  int targetFrameRate = 30;
  int asyncUploadTimeSlice = 2;  // Milliseconds a frame for handing textures loaded in the background to the GPU.
  LoadingPriority backgroundLoadingPriority = LoadingPriority::Normal;
  bool multiTouchEnabled = true;
};

class Quality {
 public:
  static const std::vector<std::string>& names();
  static int level() { return Slot<Quality>()._level; }

  // Throws for an index that `names` does not have.
  static void SetLevel(int level);

 private:
  int _level = 1;
};

// The bytes that the process has taken from its allocator and not given back.
size_t UsedHeapBytes();

}  // namespace engine
