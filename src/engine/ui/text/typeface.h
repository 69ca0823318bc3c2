// A font face opened with FreeType: which characters it has, how far each one advances, and its glyphs as coverage
// bitmaps at a size in pixels. Measures are in ems, so that text lays out alike at any scale. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Typeface {
 public:
  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;          // From the pen to the bitmap's left edge, in pixels.
    int top = 0;           // From the baseline up to the bitmap's top edge.
    std::string coverage;  // One byte a pixel, rows from the top down.
  };

  // Throws `base::Error` for bytes that FreeType cannot open. `index` picks a face of a collection.
  Typeface(std::string bytes, std::string name, int index = 0);
  Typeface(const Typeface&) = delete;
  ~Typeface();

  static std::unique_ptr<Typeface> FromFile(const std::string& path, int index = 0);

  const std::string& name() const { return _name; }

  // 0 for a character that the face lacks.
  uint32_t GlyphIndex(char32_t character) const;
  float Advance(uint32_t glyph) const;
  float Kerning(uint32_t left, uint32_t right) const;

  float ascender() const { return _ascender; }
  float descender() const { return _descender; }  // Below the baseline: negative.
  float lineHeight() const { return _lineHeight; }

  Bitmap Render(uint32_t glyph, int pixelSize, bool bold, bool italic) const;

 private:
  std::string _bytes;  // FreeType reads the face from them for as long as it is open.
  std::string _name;
  FT_LibraryRec_* _library = nullptr;
  FT_FaceRec_* _face = nullptr;
  float _unitsPerEm = 1;
  float _ascender = 0.8F;
  float _descender = -0.2F;
  float _lineHeight = 1.2F;
};

}  // namespace engine
