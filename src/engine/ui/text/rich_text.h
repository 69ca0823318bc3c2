// Text with markup: <b>, <i>, <size=N> and <color=#rrggbb>, <color=#rrggbbaa>, <color=#rgb> or <color=red>, each
// closed by its end tag. A tag that is not one of these, or an end tag that closes nothing, stays as text.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

struct CharacterStyle {
  Color color;
  float size = 14;
  bool bold = false;
  bool italic = false;
  bool operator==(const CharacterStyle&) const = default;
};

struct StyledCharacter {
  char32_t character;
  CharacterStyle style;
};

// Without `markup`, every character keeps the base style.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const CharacterStyle& base, bool markup);

}  // namespace engine
