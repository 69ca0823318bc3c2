/*
 * Stores a picture as one string of bytes and moves pixels in and out of it. Rows are stored from
 * the top down while callers count `y` from the bottom, so access by coordinates flips the row.
 * Reads for code pass through `RequireReadable`; drawing and `ReadableCopy` go around it. ASTC
 * content is unpacked on demand and the result is not kept.
 */
#include "engine/render/texture.h"

#include "base/error.h"
#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/render/codecs.h"

namespace engine {

Texture::Texture(int width, int height, TextureFormat format) : _width(width), _height(height), _format(format) {
  // Must come before `ByteLength`: a negative side cast to `size_t` there would become an enormous
  // length.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw base::Error(base::Format("A texture cannot be {0}x{1} pixels", width, height));
  }
  _bytes.assign(ByteLength(width, height, format), '\0');
}

std::shared_ptr<Texture> Texture::Decode(std::string_view image, bool readable) {
  render::Pixels pixels = render::DecodeImage(image, kMaxSide);
  auto texture = std::make_shared<Texture>(pixels.width, pixels.height);
  texture->_bytes = std::move(pixels.rgba);
  texture->_readable = readable;
  return texture;
}

size_t Texture::ByteLength(int width, int height, TextureFormat format) {
  const auto columns = static_cast<size_t>(width);
  const auto rows = static_cast<size_t>(height);
  if (format == TextureFormat::RGBA32) return columns * rows * 4;
  constexpr size_t kBlockSide = 6;
  constexpr size_t kBlockBytes = 16;
  // Both sides round up to whole blocks: 13x6 pixels give 18 / 6 = 3 columns and 11 / 6 = 1 row,
  // so 3 * 1 * 16 = 48 bytes.
  return (columns + kBlockSide - 1) / kBlockSide * ((rows + kBlockSide - 1) / kBlockSide) * kBlockBytes;
}

void Texture::LoadRawData(std::string bytes) {
  const size_t expected = ByteLength(_width, _height, _format);
  if (bytes.size() != expected) {
    throw base::Error(
        base::Format("A {0}x{1} texture takes {2} bytes of data, not {3}", _width, _height, expected, bytes.size()));
  }
  _bytes = std::move(bytes);
}

std::string Texture::DecodedPixels() const {
  if (_format == TextureFormat::RGBA32) return _bytes;
  return render::DecodeAstc6x6(_width, _height, _bytes);
}

std::shared_ptr<Texture> Texture::ReadableCopy() const {
  auto copy = std::make_shared<Texture>(_width, _height);
  copy->_bytes = DecodedPixels();
  copy->name = name;
  return copy;
}

Color Texture::GetPixel(int x, int y) const {
  RequireReadable();
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    throw base::Error(base::Format("({0}, {1}) lies outside the {2}x{3} texture", x, y, _width, _height));
  }
  // `decoded` stays empty for RGBA32, so the stored bytes are read without a copy. An ASTC texture
  // is decoded whole at each call; to read many pixels, take a `ReadableCopy` first.
  const std::string decoded = _format == TextureFormat::RGBA32 ? std::string() : DecodedPixels();
  const std::string_view pixels = decoded.empty() ? std::string_view(_bytes) : decoded;
  // In a 4x3 texture (1, 0) is in the last stored row: (2 * 4 + 1) * 4 = byte 36.
  const size_t at = (static_cast<size_t>(_height - 1 - y) * _width + x) * 4;
  const auto channel = [&](size_t index) { return static_cast<uint8_t>(pixels[at + index]) / 255.0F; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::ReadPixels(Rect source, int x, int y) {
  RequireReadable();
  if (_format != TextureFormat::RGBA32) throw base::Error("Only an RGBA32 texture takes pixels read back");
  const std::shared_ptr<RenderTexture> active = RenderTexture::active();
  if (!active) throw base::Error("No render texture is active to read pixels from");
  const Texture& from = active->contents();
  // The casts drop fractions, so a source at 2.9 starts at pixel 2.
  const int left = static_cast<int>(source.x);
  const int bottom = static_cast<int>(source.y);
  const int width = static_cast<int>(source.width);
  const int height = static_cast<int>(source.height);
  // Clipping goes pixel by pixel, so a source hanging over an edge keeps its offset: with `left`
  // -2 the first two columns are skipped and column 2 still lands at `x` + 2.
  for (int row = 0; row < height; ++row) {
    const int fromY = bottom + row;
    const int toY = y + row;
    if (fromY < 0 || fromY >= from._height || toY < 0 || toY >= _height) continue;
    for (int column = 0; column < width; ++column) {
      const int fromX = left + column;
      const int toX = x + column;
      if (fromX < 0 || fromX >= from._width || toX < 0 || toX >= _width) continue;
      // Rows are stored from the top down.
      const size_t fromAt = (static_cast<size_t>(from._height - 1 - fromY) * from._width + fromX) * 4;
      const size_t toAt = (static_cast<size_t>(_height - 1 - toY) * _width + toX) * 4;
      _bytes.replace(toAt, 4, from._bytes, fromAt, 4);
    }
  }
}

std::string Texture::EncodePng() const {
  RequireReadable();
  return render::EncodePng({_width, _height, DecodedPixels()});
}

void Texture::RequireReadable() const {
  if (!_readable) throw base::Error("Texture \"" + name + "\" is not readable");
}

}  // namespace engine
