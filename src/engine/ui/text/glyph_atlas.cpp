/*
 * Packs rasterised glyphs on shelves into one square RGBA buffer and loads it into a texture when
 * that is next asked for. A lookup that misses renders, places and records the glyph; without room
 * for it the whole atlas is cleared and, below the largest side, doubled. The revision tells of
 * new pixels, the generation of a clear, after which texel rectangles and references handed out
 * earlier no longer hold.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <functional>

namespace engine {
namespace {

constexpr int kGap = 1;  // Transparent texels between glyphs, so that filtering does not bleed.

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<const void*>()(key.face);
  for (const size_t part : {size_t(key.glyph), size_t(key.pixelSize), size_t(key.style)}) {
    hash = hash * 1000003U ^ part;
  }
  return hash;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Typeface& face, uint32_t glyph, int pixelSize, bool bold, bool italic) {
  if (_side == 0) StartAfresh(kFirstSide);
  const Key key{&face, glyph, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0)};
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

  const Typeface::Bitmap bitmap = face.Render(glyph, pixelSize, bold, italic);
  Glyph placed{{}, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  if (bitmap.width > 0 && bitmap.height > 0) {
    int x = 0;
    int y = 0;
    // Each failure goes from 512 to 1024 to 2048, then clears once more at 2048, so the loop ends
    // in a placement or in the empty-atlas case below.
    while (!Place(bitmap.width, bitmap.height, x, y)) {
      // A glyph larger than the whole atlas is drawn as nothing.
      if (_side == kMaxSide && _glyphs.empty()) return _glyphs.emplace(key, Glyph{}).first->second;
      StartAfresh(std::min(_side * 2, kMaxSide));
    }
    for (int row = 0; row < bitmap.height; ++row) {
      char* line = _pixels.data() + (static_cast<size_t>(y + row) * _side + x) * 4;
      for (int column = 0; column < bitmap.width; ++column) {
        line[column * 4 + 3] = bitmap.coverage[static_cast<size_t>(row) * bitmap.width + column];
      }
    }
    // Rows of the texture run from the top down; texels count from the bottom.
    placed.texels = {static_cast<float>(x), static_cast<float>(_side - y - bitmap.height),
                     static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    // Makes the next `texture()` load the buffer. A blank glyph changes no pixels and is recorded
    // without this.
    ++_revision;
  }
  return _glyphs.emplace(key, placed).first->second;
}

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
  if (_side == 0) StartAfresh(kFirstSide);
  if (_syncedRevision != _revision) {
    _texture->LoadRawData(_pixels);
    _syncedRevision = _revision;
  }
  return _texture;
}

// The space is not reused until the atlas starts afresh, as the shelves stay where they are.
void GlyphAtlas::Forget(const Typeface& face) {
  std::erase_if(_glyphs, [&](const auto& entry) { return entry.first.face == &face; });
}

// Fills the current shelf and opens the next when the row is full; `x` and `y` are set only on
// success. A first glyph 20 wide goes to x = 1 and moves `_shelfX` to 21, so its neighbour starts
// at 22.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  if (width + kGap > _side || height + kGap > _side) return false;
  if (_shelfX + width + kGap > _side) {
    _shelfY += _shelfHeight;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + height + kGap > _side) return false;
  x = _shelfX + kGap;
  y = _shelfY + kGap;
  _shelfX += width + kGap;
  _shelfHeight = std::max(_shelfHeight, height + kGap);
  return true;
}

void GlyphAtlas::StartAfresh(int side) {
  _glyphs.clear();
  _side = side;
  _pixels.assign(static_cast<size_t>(side) * side * 4, '\0');
  // White throughout, so that only the alpha tells the glyph.
  for (size_t at = 0; at < _pixels.size(); at += 4) _pixels[at] = _pixels[at + 1] = _pixels[at + 2] = '\xff';
  _shelfX = _shelfY = _shelfHeight = 0;
  _texture = std::make_shared<Texture>(side, side);
  _texture->name = "Glyphs";
  ++_revision;
  ++_generation;
}

}  // namespace engine
