/*
 * Turns a UTF-8 string into a flat list of code points, each with the complete style in force at
 * it. One walk applies opening tags to a running style and stacks the style from before each, so
 * that an end tag can put back just the property it governs. Whatever is not a known tag is taken
 * as text, beginning with its '<'.
 */
#include "engine/ui/text/rich_text.h"

#include <array>
#include <optional>
#include <string>

#include "base/text.h"
#include "base/utf8.h"

namespace engine {
namespace {

// Tries the names, in any case, then hex digits after '#'. Short forms are doubled digit by digit
// and a missing alpha becomes ff: "#f80" grows to "ff8800" and then "ff8800ff", which is red 1,
// green 136 / 255 and blue 0. Any other length gives nothing.
std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, Color>, 12> kNamed = {{
      {"black", {0, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5F, 0, 1}},
      {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
      {"orange", {1, 0.647F, 0, 1}},
      {"grey", {0.5F, 0.5F, 0.5F, 1}},
      {"gray", {0.5F, 0.5F, 0.5F, 1}},
  }};
  for (const auto& [name, color] : kNamed) {
    if (base::ToLower(value) == name) return color;
  }
  if (!value.starts_with('#')) return std::nullopt;
  std::string digits(value.substr(1));
  if (digits.size() == 3 || digits.size() == 4) {
    std::string doubled;
    for (const char digit : digits) doubled.append(2, digit);
    digits = doubled;
  }
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8) return std::nullopt;
  std::array<float, 4> channels{};
  for (size_t index = 0; index < 4; ++index) {
    unsigned channel = 0;
    const std::string_view pair = std::string_view(digits).substr(index * 2, 2);
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + 2, channel, 16);
    // The check of `end` refuses a pair such as "1g", which `from_chars` reads as 1 without an
    // error.
    if (error != std::errc() || end != pair.data() + 2) return std::nullopt;
    channels[index] = static_cast<float>(channel) / 255.0F;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// One open tag; `style` is what it changed to.
struct Open {
  // In lower case, as `Apply` answers it, so that end tags match in any case.
  std::string name;
  CharacterStyle before;
};

// Applies the tag to `style` and answers its name, or nothing when it is not a tag that this markup knows.
std::optional<std::string> Apply(std::string_view tag, CharacterStyle& style) {
  const size_t equals = tag.find('=');
  const std::string name = base::ToLower(tag.substr(0, equals));
  std::string_view value = equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
  // The size check keeps a lone quote from counting as both ends of a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  // These two take no value and the others need one, so "<b=1>" and "<size>" both stay as text.
  if (equals == std::string_view::npos) {
    if (name == "b") style.bold = true;
    if (name == "i") style.italic = true;
    return name == "b" || name == "i" ? std::optional(name) : std::nullopt;
  }
  if (name == "color") {
    const std::optional<Color> color = ParseColor(value);
    if (!color) return std::nullopt;
    style.color = *color;
    return name;
  }
  if (name == "size") {
    const std::optional<float> size = base::ParseNumber<float>(value);
    // The negated comparison also refuses a NaN, which `*size <= 0` would let through.
    if (!size || !(*size > 0) || *size > 1000) return std::nullopt;
    style.size = *size;
    return name;
  }
  return std::nullopt;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const CharacterStyle& base, bool markup) {
  std::vector<StyledCharacter> characters;
  CharacterStyle style = base;
  std::vector<Open> open;
  while (!text.empty()) {
    if (markup && text.front() == '<') {
      const size_t close = text.find('>');
      const std::string_view tag = close == std::string_view::npos ? std::string_view() : text.substr(1, close - 1);
      if (tag.starts_with('/')) {
        const std::string name = base::ToLower(tag.substr(1));
        // Searches from the innermost tag outwards, so tags may close out of order: in
        // "<b><i>x</b>y</i>" the x is bold and italic, the y only italic.
        const auto found =
            std::find_if(open.rbegin(), open.rend(), [&](const Open& entry) { return entry.name == name; });
        if (found != open.rend()) {
          // What the tag set ends; what tags inside it set is kept for them.
          const CharacterStyle before = found->before;
          if (name == "b") style.bold = before.bold;
          if (name == "i") style.italic = before.italic;
          if (name == "color") style.color = before.color;
          if (name == "size") style.size = before.size;
          // The base of a reverse iterator lies one past its element, hence the step to reach the
          // entry itself.
          open.erase(std::next(found).base());
          text.remove_prefix(close + 1);
          continue;
        }
      } else if (!tag.empty()) {
        // `Apply` changes the style only for a tag it accepts, so a refused one needs no undoing.
        const CharacterStyle before = style;
        if (const std::optional<std::string> name = Apply(tag, style)) {
          open.push_back({*name, before});
          text.remove_prefix(close + 1);
          continue;
        }
      }
    }
    characters.push_back({base::TakeCodePoint(text), style});
  }
  return characters;
}

}  // namespace engine
