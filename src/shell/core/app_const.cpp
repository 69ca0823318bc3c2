/*
 * Looks up the build's settings by name and maps phone model codes to the names they are sold
 * under.
 */
#include "shell/core/app_const.h"

#include "engine/system/player.h"

namespace shell {

// Reads the current player's settings at each call and keeps no copy, so the answer follows the
// player that is current.
std::string AppConst::Setting(std::string_view name, std::string_view fallback) {
  return engine::Player::Current().settings().Text(name, fallback);
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Look codes up with find, since at throws for an unknown one.
const std::map<std::string, std::string>& AppConst::PhoneModelDict() {
  // Several codes can share a name, as iPhone10,3 and iPhone10,6 do, so a name does not lead back
  // to one code. The code's number is not the model's number either: iPhone17,1 is the iPhone 16
  // Pro.
  static const std::map<std::string, std::string> kModels = {
      {"iPhone10,3", "iPhone X"},          {"iPhone10,6", "iPhone X"},          {"iPhone11,2", "iPhone XS"},
      {"iPhone11,4", "iPhone XS Max"},     {"iPhone11,6", "iPhone XS Max"},     {"iPhone11,8", "iPhone XR"},
      {"iPhone12,1", "iPhone 11"},         {"iPhone12,3", "iPhone 11 Pro"},     {"iPhone12,5", "iPhone 11 Pro Max"},
      {"iPhone13,1", "iPhone 12 mini"},    {"iPhone13,2", "iPhone 12"},         {"iPhone13,3", "iPhone 12 Pro"},
      {"iPhone13,4", "iPhone 12 Pro Max"}, {"iPhone14,2", "iPhone 13 Pro"},     {"iPhone14,3", "iPhone 13 Pro Max"},
      {"iPhone14,4", "iPhone 13 mini"},    {"iPhone14,5", "iPhone 13"},         {"iPhone14,7", "iPhone 14"},
      {"iPhone14,8", "iPhone 14 Plus"},    {"iPhone15,2", "iPhone 14 Pro"},     {"iPhone15,3", "iPhone 14 Pro Max"},
      {"iPhone15,4", "iPhone 15"},         {"iPhone15,5", "iPhone 15 Plus"},    {"iPhone16,1", "iPhone 15 Pro"},
      {"iPhone16,2", "iPhone 15 Pro Max"}, {"iPhone17,1", "iPhone 16 Pro"},     {"iPhone17,2", "iPhone 16 Pro Max"},
      {"iPhone17,3", "iPhone 16"},         {"iPhone17,4", "iPhone 16 Plus"},    {"iPhone17,5", "iPhone 16e"},
      {"iPhone18,1", "iPhone 17 Pro"},     {"iPhone18,2", "iPhone 17 Pro Max"}, {"iPhone18,3", "iPhone 17"},
      {"iPhone18,4", "iPhone Air"},
  };
  return kModels;
}

}  // namespace shell
