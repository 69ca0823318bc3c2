/*
 * Turns language zones into names and back, and maps a device's language number to a zone.
 */
#include "shell/localization/local_zone.h"

#include <array>
#include <utility>

#include "base/text.h"
#include "engine/system/device.h"

namespace shell {
namespace {

using enum LocalZone;

// NameOf and ParseLocalZone both search this table. A zone without a row here would get its number
// as its name, and that number would not parse back.
constexpr auto kNames = std::to_array<std::pair<LocalZone, std::string_view>>(
    {{EN, "EN"}, {FR, "FR"}, {DE, "DE"}, {JP, "JP"}, {ES, "ES"}, {ZHTW, "ZHTW"}});

}  // namespace

std::string NameOf(LocalZone zone) {
  for (const auto& [member, name] : kNames) {
    if (member == zone) return std::string(name);
  }
  return std::to_string(static_cast<int32_t>(zone));
}

std::optional<LocalZone> ParseLocalZone(std::string_view name) {
  const std::string lower = base::ToLower(name);
  for (const auto& [member, memberName] : kNames) {
    if (base::ToLower(memberName) == lower) return member;
  }
  return std::nullopt;
}

LocalZone ZoneForDeviceLanguage(int32_t language) {
  using engine::SystemLanguage;
  constexpr int32_t kChinese = 6;  // Neither variant: some devices say only this.
  if (language == kChinese || language == int32_t(SystemLanguage::ChineseSimplified) ||
      language == int32_t(SystemLanguage::ChineseTraditional)) {
    return ZHTW;
  }
  // The zones' values are device numbers, so 14 gives FR, while 10 and any number matched nowhere
  // fall through to EN.
  for (const LocalZone zone : {FR, DE, JP, ES}) {
    if (language == static_cast<int32_t>(zone)) return zone;
  }
  return EN;
}

}  // namespace shell
