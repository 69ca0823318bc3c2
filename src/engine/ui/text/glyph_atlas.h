// One texture that holds the glyphs of every text, rasterised at the size in pixels at which they are drawn: white,
// with the glyph's coverage as alpha. When it is full it grows, up to `kMaxSide`, and then starts afresh; either way
// its generation changes, and texts laid out before must be laid out again. It is a slot; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/text/typeface.h"

namespace engine {

class GlyphAtlas {
 public:
  static constexpr int kFirstSide = 512;
  static constexpr int kMaxSide = 2048;

  struct Glyph {
    Rect texels;  // In the texture, from its bottom left.
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
  };

  const Glyph& Get(const Typeface& face, uint32_t glyph, int pixelSize, bool bold, bool italic);

  // Brought up to date with the glyphs added so far.
  const std::shared_ptr<Texture>& texture();
  uint64_t revision() const { return _revision; }
  int generation() const { return _generation; }
  int side() const { return _side; }

  // For a face that closes: what was drawn with it goes.
  void Forget(const Typeface& face);

 private:
  struct Key {
    const Typeface* face;
    uint32_t glyph;
    int pixelSize;
    int style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  bool Place(int width, int height, int& x, int& y);
  void StartAfresh(int side);

  std::unordered_map<Key, Glyph, KeyHash> _glyphs;
  int _side = 0;
  std::string _pixels;
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
  uint64_t _revision = 1;
  uint64_t _syncedRevision = 0;
  int _generation = 0;
  std::shared_ptr<Texture> _texture;
};

}  // namespace engine
