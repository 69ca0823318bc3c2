// The languages that the game is made in. Each value is the device's number for the language, and each name is what
// the preference "Language" stores and what asset paths hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum class LocalZone : int32_t { EN = 10, FR = 14, DE = 15, JP = 22, ES = 34, ZHTW = 41 };

std::string NameOf(LocalZone zone);

// By name, whatever its case.
std::optional<LocalZone> ParseLocalZone(std::string_view name);

// From the device's language number: every Chinese becomes ZHTW, and a language that the game lacks becomes EN.
LocalZone ZoneForDeviceLanguage(int32_t language);

}  // namespace shell
