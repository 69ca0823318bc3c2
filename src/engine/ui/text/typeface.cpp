/*
 * Opens a FreeType library and one face in the constructor and closes both in the destructor.
 * Measures are read in font units and divided by the units per em, so they do not depend on the
 * size that Render last set. Render works in the face's one glyph slot, so it copies the pixels
 * out before it returns.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "base/error.h"
#include "base/files.h"

namespace engine {
namespace {

// Emboldening widens an outline by this share of an em, and italics lean it by this much.
constexpr double kBoldStrength = 0.04;
constexpr double kSlant = 0.2;

}  // namespace

Typeface::Typeface(std::string bytes, std::string name, int index) : _bytes(std::move(bytes)), _name(std::move(name)) {
  if (FT_Init_FreeType(&_library) != 0) throw base::Error("FreeType cannot start");
  if (FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(_bytes.data()), static_cast<FT_Long>(_bytes.size()),
                         index, &_face) != 0) {
    // The destructor does not run when the constructor throws, so each failure closes what is open
    // by then.
    FT_Done_FreeType(_library);
    throw base::Error("The font \"" + _name + "\" cannot be read");
  }
  if (!FT_IS_SCALABLE(_face) || _face->units_per_EM == 0) {
    FT_Done_Face(_face);
    FT_Done_FreeType(_library);
    throw base::Error("The font \"" + _name + "\" has no outlines");
  }
  FT_Select_Charmap(_face, FT_ENCODING_UNICODE);
  _unitsPerEm = static_cast<float>(_face->units_per_EM);
  _ascender = static_cast<float>(_face->ascender) / _unitsPerEm;
  _descender = static_cast<float>(_face->descender) / _unitsPerEm;
  _lineHeight = static_cast<float>(_face->height) / _unitsPerEm;
}

Typeface::~Typeface() {
  FT_Done_Face(_face);
  FT_Done_FreeType(_library);
}

std::unique_ptr<Typeface> Typeface::FromFile(const std::string& path, int index) {
  std::optional<std::string> bytes = base::ReadFile(path);
  if (!bytes) throw base::Error("There is no font at " + path);
  return std::make_unique<Typeface>(std::move(*bytes), path, index);
}

uint32_t Typeface::GlyphIndex(char32_t character) const { return FT_Get_Char_Index(_face, character); }

float Typeface::Advance(uint32_t glyph) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &advance);
  // With 2048 units per em, an advance of 1024 is 0.5.
  return static_cast<float>(advance) / _unitsPerEm;
}

float Typeface::Kerning(uint32_t left, uint32_t right) const {
  // Glyph 0 stands for a character that the face lacks, so it gets no kerning.
  if (!FT_HAS_KERNING(_face) || left == 0 || right == 0) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / _unitsPerEm;
}

Typeface::Bitmap Typeface::Render(uint32_t glyph, int pixelSize, bool bold, bool italic) const {
  Bitmap bitmap;
  // A failure gives an empty bitmap, of no width and height, not an exception.
  if (pixelSize <= 0 || FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return bitmap;
  if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return bitmap;
  FT_GlyphSlot slot = _face->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Outlines are in 64ths of a pixel: at 50 pixels the strength is 0.04 * 50 * 64 = 128, two
    // pixels.
    if (bold) FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(kBoldStrength * pixelSize * 64));
    if (italic) {
      // In 16.16 fixed point, x grows by 0.2 of y: a point 10 pixels up moves 2 to the right, and
      // the baseline stays.
      const FT_Matrix shear{0x10000, static_cast<FT_Fixed>(kSlant * 0x10000), 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
  const FT_Bitmap& rendered = slot->bitmap;
  bitmap.width = static_cast<int>(rendered.width);
  bitmap.height = static_cast<int>(rendered.rows);
  bitmap.left = slot->bitmap_left;
  bitmap.top = slot->bitmap_top;
  bitmap.coverage.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one by
    // one.
    bitmap.coverage.append(
        reinterpret_cast<const char*>(rendered.buffer + static_cast<ptrdiff_t>(row) * rendered.pitch), bitmap.width);
  }
  return bitmap;
}

}  // namespace engine
