// Lays a text out in a rectangle from the measures of its font: characters on lines, broken at spaces (and between
// Chinese or Japanese characters) when they would run past the width, aligned in the rectangle, and cut after the
// last line that fits when the height is limited. Units are the rectangle's; y points up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/typeface.h"

namespace engine {

class UIMesh;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
  bool operator==(const TextSettings&) const = default;

  std::string text;
  std::shared_ptr<Font> font;  // Null: the fallbacks alone.
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  Color color;
};

struct TextLayout {
  struct Character {
    char32_t character = 0;
    CharacterStyle style;
    const Typeface* face = nullptr;
    uint32_t glyph = 0;
    Vector2 pen{0, 0};  // Where the glyph's origin sits on its baseline.
    float advance = 0;
    int line = 0;
    int preparedSize = 0;  // Pixels at which a bitmap font prepared the glyph; 0 for a dynamic font's.
  };

  struct Line {
    int first = 0;  // Index of the first character.
    int count = 0;
    float width = 0;  // Without the blanks at its end.
    float top = 0;
    float baseline = 0;
    float height = 0;
  };

  std::vector<Character> characters;  // Those of the lines that fit.
  std::vector<Line> lines;
  float width = 0;   // Of the widest line.
  float height = 0;  // Of all lines, also those cut off.
  bool truncated = false;
};

// `rect` is in local units.
TextLayout LayOutText(const TextSettings& settings, const Rect& rect);

// One quad a laid-out character, clockwise from the top left; blanks and line ends are quads of no size at their pen.
// Glyphs come from the atlas at `pixelsPerUnit` times their size, so that they are crisp on the screen.
void AppendGlyphQuads(const TextLayout& layout, float pixelsPerUnit, UIMesh& mesh);

}  // namespace engine
