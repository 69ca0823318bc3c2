/*
 * Fills in the facts about the device, partly from the player's settings and partly from the
 * machine it runs on, and sizes the screen from the same settings. `DeviceFacts` and `Screen` read
 * `Player::Current()` when they are constructed, so the player must exist by then.
 */
#include "engine/system/device.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>

#include <malloc.h>
#include <sys/utsname.h>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer runtimes' own count; this compiler ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "base/digest.h"
#include "base/error.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/system/player.h"

namespace engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // The first prefix that fits decides.
  static constexpr auto kPrefixes = std::to_array<std::pair<std::string_view, SystemLanguage>>({
      {"ar_", Arabic},
      {"de_", German},
      {"en_", English},
      {"es_", Spanish},
      {"fr_", French},
      {"id_", Indonesian},
      {"it_", Italian},
      {"ja_", Japanese},
      {"ko_", Korean},
      {"nl_", Dutch},
      {"pl_", Polish},
      {"pt_", Portuguese},
      {"ru_", Russian},
      {"tr_", Turkish},
      {"zh_hant_", ChineseTraditional},
      {"zh_hk_", ChineseTraditional},
      {"zh_mo_", ChineseTraditional},
      {"zh_tw_", ChineseTraditional},
      {"zh_", ChineseSimplified},
  });
  // The added "_" lets a bare "fr" match "fr_" and keeps longer words out. "de_AT.UTF-8" becomes
  // "de_at_utf_8_", and "zh-Hant" becomes "zh_hant_", which must be tried before the plain "zh_".
  std::string tag = base::ToLower(locale) + "_";
  std::ranges::replace_if(
      tag, [](char letter) { return letter == '-' || letter == '.' || letter == '@'; }, '_');
  for (const auto& [prefix, language] : kPrefixes) {
    if (tag.starts_with(prefix)) return language;
  }
  return Unknown;
}

DeviceFacts::DeviceFacts() {
  const Player& player = Player::Current();
  const Settings::Device& claimed = player.settings().device;
  utsname system{};
  uname(&system);
  // Different spellings of the same folder give one path, and so one id.
  const base::Path data = std::filesystem::weakly_canonical(player.folders().data);

  // Without a configured id, the host name and data folder are hashed, so the id stays the same
  // from run to run.
  id = claimed.id.empty() ? base::Md5Hex(system.nodename + data.string()) : claimed.id;
  model = claimed.model;
  operatingSystem = base::Format("{0} {1}", system.sysname, system.release);
  memoryMb = claimed.memoryMb;
  language = LanguageOfLocale(claimed.language);
  name = system.nodename;
  // The library may report 0 when it cannot tell.
  processorCount = std::max(1U, std::thread::hardware_concurrency());
  std::ifstream cpus("/proc/cpuinfo");
  // Stops at the first processor named; if the file cannot be read, the type stays empty.
  for (std::string line; processorType.empty() && std::getline(cpus, line);) {
    if (line.starts_with("model name")) processorType = std::string(base::Trim(line.substr(line.find(':') + 1)));
  }
}

Screen::Screen() {
  const Settings::Device& claimed = Player::Current().settings().device;
  Resize(claimed.width, claimed.height);
}

void Screen::Resize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

const std::vector<std::string>& Quality::names() {
  static const std::vector<std::string> kNames = {"lowMomery", "standard"};
  return kNames;
}

void Quality::SetLevel(int level) {
  // `std::ssize` is signed, so the comparison with `level` stays signed.
  if (level < 0 || level >= std::ssize(names()))
    throw base::Error(base::Format("there is no quality level {0}", level));
  Slot<Quality>()._level = level;
}

size_t UsedHeapBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // A sanitizer's allocator takes the place of the C library's, whose figures then stay at nothing.
  return __sanitizer_get_current_allocated_bytes();
#else
  // glibc counts large blocks that it maps separately in `hblkhd`, not in `uordblks`, so both are
  // needed.
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace engine
