// The guide-theme configuration of the asset server, "ab_guide_theme.json": the first item whose pattern holds the
// last character of the device's identifier names bundles that a new player gets at once, ahead of need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

struct GuideThemeModel {
  struct ConfigItem {
    int tid = 0;
    std::string pattern;
    std::vector<std::string> ab_list;  // Bundle paths.
  };

  std::vector<ConfigItem> config;
};

// A record of the content's version, kept with the configuration's records; nothing reads one.
struct ResVersion {
  std::string date;
  int64_t timestamp = 0;
  std::string platform;
  std::string device;
  std::string user;
};

}  // namespace shell
