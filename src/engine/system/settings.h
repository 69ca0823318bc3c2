// The app's settings.json: addresses, ids and keys by name, the app's version and what the device should claim to be.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace engine {

struct Settings {
  struct App {
    std::string version = "1.0.0";
  };

  struct Device {
    std::string id;  // When empty, one is derived from the data folder.
    std::string model = "Desktop";
    int memoryMb = 4096;
    std::string language = "en";  // A locale: "fr", "zh_TW".
    int width = 720;
    int height = 1465;
  };

  // Throws `base::Error` with one line that says what is wrong.
  static Settings Load(const base::Path& file);

  std::string Text(std::string_view name, std::string_view fallback = {}) const;

  std::map<std::string, std::string, std::less<>> texts;
  App app;
  Device device;
};

}  // namespace engine
