/*
 * Keeps one shared table of reel layouts and looks up the entry for a configuration's mode,
 * answering with the three-row entry for a mode not listed.
 */
#include "shell/ui/common_reel_config.h"

namespace shell {

const std::map<LayoutMode, BaseConfig>& CommonReelConfig::dict() {
  static const std::map<LayoutMode, BaseConfig> layouts = {
      {LayoutMode::THREE, {4, -1.0F}},
      {LayoutMode::HALF_ONE_HALF, {4, -0.5F}},
  };
  return layouts;
}

BaseConfig CommonReelConfig::basic() const {
  const auto found = dict().find(mode);
  return found == dict().end() ? dict().at(LayoutMode::THREE) : found->second;
}

}  // namespace shell
