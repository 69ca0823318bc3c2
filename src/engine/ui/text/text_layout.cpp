/*
 * Lays text out in passes: styling and measuring each character, finding where lines start, then
 * sizing the lines, cutting those that do not fit and giving the remaining characters their pen
 * positions. Turning a finished layout into quads is a separate step that fetches glyphs from the
 * atlas for the current scale, so one layout can be drawn again after the scale or the atlas has
 * changed. Positions are in UI units with y upwards, and the faces' metrics are multiples of the
 * font size.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/system/slots.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

constexpr float kSlack = 0.001F;  // Rounding that does not make a line overflow.

// Blanks may hang over the end of a line: they do not cause a wrap, do not count in a line's width
// when they trail, and draw nothing.
bool IsBlank(char32_t character) { return character == ' ' || character == '\t' || character == 0x3000; }

// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xAC00 && character <= 0xD7AF) ||
         (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF) ||
         (character >= 0x20000 && character <= 0x2FFFF);
}

// Gives one entry for each parsed character, line ends included, so that indices agree through all
// later passes. Line ends get no face and no advance.
std::vector<TextLayout::Character> Measure(const TextSettings& settings, const std::vector<const Typeface*>& chain) {
  // Set only for a font that is not dynamic. Its own characters are drawn from glyphs at the
  // font's one size and scaled, while characters that come from a fallback are rasterised at the
  // size they are shown at.
  const Typeface* bitmap =
      settings.font && !settings.font->dynamic ? Slot<FontLibrary>().FaceOf(settings.font) : nullptr;
  const bool bold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
  const bool italic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
  const CharacterStyle base{settings.color, settings.fontSize, bold, italic};
  std::vector<TextLayout::Character> characters;
  const TextLayout::Character* previous = nullptr;
  for (const StyledCharacter& styled : ParseRichText(settings.text, base, settings.richText)) {
    TextLayout::Character character{styled.character, styled.style};
    if (styled.character != '\n' && styled.character != '\r') {
      const char32_t shown = styled.character == '\t' ? U' ' : styled.character;
      const FontLibrary::Choice choice = FontLibrary::Find(chain, shown);
      character.face = choice.face;
      character.glyph = choice.glyph;
      // At least 1, because 0 means that there is no prepared size.
      if (choice.face && choice.face == bitmap) character.preparedSize = std::max(settings.font->fontSize, 1);
      if (choice.face) {
        // A tab is drawn as a space and is as wide as four; it does not align to columns.
        const float tabs = styled.character == '\t' ? 4 : 1;
        character.advance = choice.face->Advance(choice.glyph) * styled.style.size * tabs;
        // Kerning needs both characters in one face and size. It goes onto the advance of the one
        // before, which is still the last in the list, so that this character's pen moves.
        if (previous && previous->face == choice.face && previous->style.size == styled.style.size) {
          characters.back().advance += choice.face->Kerning(previous->glyph, choice.glyph) * styled.style.size;
        }
      }
    }
    characters.push_back(character);
    // Taken anew after every `push_back`, which may move the characters in memory. A character
    // without a face ends the kerning pair.
    previous = character.face ? &characters.back() : nullptr;
  }
  return characters;
}

// The first character of each line.
std::vector<int> BreakLines(const std::vector<TextLayout::Character>& characters, bool wrap, float width) {
  // Goes along greedily with the line's width so far in `x` and the last place to break in
  // `breakAfter`. With advances of 10 and a width of 50, "abc def" overflows at the e: the new
  // line starts after the blank, at index 4, and `x` restarts at 10 for the d carried over. There
  // is one line even for an empty text.
  std::vector<int> starts = {0};
  float x = 0;
  int breakAfter = -1;
  for (int index = 0; index < static_cast<int>(characters.size()); ++index) {
    const TextLayout::Character& character = characters[index];
    const int start = starts.back();
    if (character.character == '\n') {
      // The newline stays in the line it ends, and a text that ends in one gets an empty last
      // line.
      starts.push_back(index + 1);
      x = 0;
      breakAfter = -1;
      continue;
    }
    // Also allows a break between a Latin word and the character of such a script that follows it.
    if (BreaksAnywhere(character.character) && index > start) breakAfter = std::max(breakAfter, index - 1);
    // `index > start` leaves at least one character in a line; without it a rectangle narrower
    // than a character would yield empty lines.
    if (wrap && !IsBlank(character.character) && index > start && x + character.advance > width + kSlack) {
      // A word longer than the whole line has no place to break and is cut before this character.
      const int next = breakAfter >= start ? breakAfter + 1 : index;
      starts.push_back(next);
      x = 0;
      for (int at = next; at < index; ++at) x += characters[at].advance;
      breakAfter = -1;
    }
    x += character.advance;
    if (IsBlank(character.character) || BreaksAnywhere(character.character)) breakAfter = index;
  }
  return starts;
}

float AlignmentShare(TextAnchor anchor, bool vertical) {
  // Relies on the anchors being numbered row by row, three to a row. Number 5 gives 5 % 3 = 2,
  // halved to 1, across, and 5 / 3 = 1, halved to 0.5, down. A share of 0 is left or top, 1 is
  // right or bottom.
  const int index = static_cast<int>(anchor);
  return static_cast<float>(vertical ? index / 3 : index % 3) / 2;
}

}  // namespace

TextLayout LayOutText(const TextSettings& settings, const Rect& rect) {
  TextLayout layout;
  const std::vector<const Typeface*> chain = Slot<FontLibrary>().Chain(settings.font);
  const Typeface* primary = chain.empty() ? nullptr : chain.front();
  // The first face of the chain sets the metrics of all lines, whichever faces draw them. The
  // constants keep lines from collapsing when no face could be opened.
  const float ascender = primary ? primary->ascender() : 0.8F;
  const float lineHeight = primary ? primary->lineHeight() : 1.2F;

  std::vector<TextLayout::Character> characters = Measure(settings, chain);
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  std::vector<int> starts = BreakLines(characters, wrap, rect.width);
  // The end closes the last line, so that line n runs from `starts[n]` up to `starts[n + 1]`.
  starts.push_back(static_cast<int>(characters.size()));

  const float horizontal = AlignmentShare(settings.alignment, false);
  const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;
  std::vector<TextLayout::Line> lines;
  for (size_t line = 0; line + 1 < starts.size(); ++line) {
    TextLayout::Line placed{starts[line], starts[line + 1] - starts[line]};
    float size = 0;
    float width = 0;
    float visible = 0;
    for (int at = placed.first; at < placed.first + placed.count; ++at) {
      const TextLayout::Character& character = characters[at];
      // Comes before the newline is skipped, so a line that holds only a newline is as high as
      // that newline's style.
      size = std::max(size, character.style.size);
      if (character.character == '\n') continue;
      width += character.advance;
      // Trailing blanks are left out, so that centred and right-aligned lines go by what can be
      // seen.
      if (!IsBlank(character.character)) visible = width;
    }
    if (size == 0) size = settings.fontSize;  // An empty line is as high as the text's own size.
    placed.width = visible;
    placed.height = size * lineHeight * settings.lineSpacing;
    placed.baseline = -size * ascender;  // From the line's top, until the block is placed.
    // For now the distance down from the top of the block. The layout's height and width also take
    // in lines that are cut later, which is how best fit sees that a size is too large.
    placed.top = layout.height;
    layout.height += placed.height;
    layout.width = std::max(layout.width, visible);
    lines.push_back(placed);
  }

  // Lines that would reach below the rectangle are cut, and what is left is placed as a block.
  size_t kept = lines.size();
  if (truncate) {
    kept = 0;
    while (kept < lines.size() && lines[kept].top + lines[kept].height <= rect.height + kSlack) ++kept;
  }
  layout.truncated = kept < lines.size();
  float blockHeight = 0;
  for (size_t line = 0; line < kept; ++line) blockHeight += lines[line].height;
  const float vertical = AlignmentShare(settings.alignment, true);
  // In a rectangle from 0 to 100, a middle block 40 high has its top at 100 - 60 * 0.5 = 70. One
  // 120 high gets 110 and sticks out by 10 at both ends.
  const float blockTop = rect.max().y - (rect.height - blockHeight) * vertical;
  for (size_t line = 0; line < kept; ++line) {
    TextLayout::Line& placed = lines[line];
    // The top must become a real position first, as the baseline is still relative to it: a top of
    // 70 with size 20 and ascender 0.8 puts the baseline at 70 - 16 = 54.
    placed.top = blockTop - placed.top;
    placed.baseline += placed.top;
    float x = rect.x + (rect.width - placed.width) * horizontal;
    for (int at = placed.first; at < placed.first + placed.count; ++at) {
      TextLayout::Character& character = characters[at];
      character.pen = {x, placed.baseline};
      character.line = static_cast<int>(line);
      x += character.advance;
    }
    placed.first = static_cast<int>(layout.characters.size());
    layout.characters.insert(layout.characters.end(), characters.begin() + starts[line],
                             characters.begin() + starts[line + 1]);
    layout.lines.push_back(placed);
  }
  return layout;
}

void AppendGlyphQuads(const TextLayout& layout, float pixelsPerUnit, UIMesh& mesh) {
  GlyphAtlas& atlas = Slot<GlyphAtlas>();
  for (const TextLayout::Character& character : layout.characters) {
    UIVertex corner{{character.pen, 0}, character.style.color, {0, 0}};
    // At a scale of 1.5 a size of 14 takes 21 pixels, and the factor 14 / 21 below brings the
    // glyph back to units. A prepared size ignores the canvas scale and is stretched by the same
    // factor.
    const int pixels = character.preparedSize > 0 ? character.preparedSize
                                                  : static_cast<int>(std::lround(character.style.size * pixelsPerUnit));
    if (!character.face || IsBlank(character.character) || character.character == '\n' || pixels <= 0) {
      // A quad without area keeps quads and characters in step, so that quad n belongs to
      // character n.
      mesh.AddQuad(corner, corner, corner, corner);
      continue;
    }
    // The reference holds only until the atlas is cleared, which the next `Get` may do, so it is
    // used up within this round.
    const GlyphAtlas::Glyph& glyph =
        atlas.Get(*character.face, character.glyph, pixels, character.style.bold, character.style.italic);
    // Read after the glyph is placed: placing it may have grown the atlas.
    const auto side = static_cast<float>(atlas.side());
    const float scale = character.style.size / static_cast<float>(pixels);  // Units a pixel.
    const float left = character.pen.x + static_cast<float>(glyph.left) * scale;
    const float top = character.pen.y + static_cast<float>(glyph.top) * scale;
    const float right = left + static_cast<float>(glyph.width) * scale;
    const float bottom = top - static_cast<float>(glyph.height) * scale;
    const Rect uv{glyph.texels.x / side, glyph.texels.y / side, glyph.texels.width / side, glyph.texels.height / side};
    // Each call returns a copy, so the four corners do not disturb each other and share the
    // character's colour.
    const auto at = [&](float x, float y, float u, float v) {
      corner.position = {x, y, 0};
      corner.uv = {u, v};
      return corner;
    };
    mesh.AddQuad(at(left, top, uv.x, uv.max().y), at(right, top, uv.max().x, uv.max().y),
                 at(right, bottom, uv.max().x, uv.y), at(left, bottom, uv.x, uv.y));
  }
}

}  // namespace engine
