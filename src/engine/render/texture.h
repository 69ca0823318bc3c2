// A picture for drawing: 32-bit RGBA pixels, or ASTC 6x6 blocks as a device's GPU takes them. Only a readable texture
// gives its pixels back to code or encodes itself; the others keep them for drawing alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/geometry.h"

namespace engine {

enum class TextureFormat { RGBA32, ASTC_6x6 };

class Texture final : public Asset {
 public:
  // Larger sides than this are refused before anything is allocated for them.
  static constexpr int kMaxSide = 16384;

  // Transparent black and readable. Throws `base::Error` for a side below 1 or above `kMaxSide`.
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  // A PNG or JPEG image. Throws `base::Error` for anything else, or for an image that cannot be decoded.
  static std::shared_ptr<Texture> Decode(std::string_view image, bool readable);

  // The bytes that a texture of this size and format holds: 4 a pixel, or 16 for each 6x6 block begun.
  static size_t ByteLength(int width, int height, TextureFormat format);

  int width() const { return _width; }
  int height() const { return _height; }
  TextureFormat format() const { return _format; }
  bool isReadable() const { return _readable; }

  // Replaces the whole content. Throws unless `bytes` has `ByteLength`; for RGBA32 the rows run from the top down.
  void LoadRawData(std::string bytes);

  // Drops the right to read it back, as a texture that has gone to the GPU would.
  void MakeNonReadable() { _readable = false; }

  // The stored bytes, for drawing.
  std::string_view rawData() const { return _bytes; }

  // RGBA rows from the top down; ASTC blocks are decoded. For drawing, and for the readable copy.
  std::string DecodedPixels() const;

  // A readable RGBA32 copy: what a non-readable texture must become before it can be read or encoded.
  std::shared_ptr<Texture> ReadableCopy() const;

  // These two throw unless the texture is readable. `y` counts from the bottom row.
  Color GetPixel(int x, int y) const;
  // Copies `source` of the active render texture (in its pixels, from the bottom left) to (`x`, `y`) here; what falls
  // outside either is left out. Throws when no render texture is active.
  void ReadPixels(Rect source, int x, int y);
  std::string EncodePng() const;

 private:
  void RequireReadable() const;

  int _width;
  int _height;
  TextureFormat _format;
  bool _readable = true;
  std::string _bytes;
};

}  // namespace engine
