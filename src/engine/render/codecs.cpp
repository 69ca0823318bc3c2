/*
 * Turns PNG and JPEG files and 6x6 ASTC blocks into RGBA bytes, and such bytes back into PNG.
 * DecodeImage reads the claimed size from the header before SDL_image gets the file, so that sides
 * over the limit are refused before any pixels are decoded. EncodePng has SDL_image write through
 * a stream whose callbacks append to a string. Failures of the libraries are thrown as
 * `base::Error`.
 */
#include "engine/render/codecs.h"

#include <cstdint>
#include <memory>
#include <optional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

// The packaged library is the shared one, whose functions are declared C only with this set.
#define ASTCENC_DYNAMIC_LIBRARY
#include <astcenc.h>

#include "base/error.h"
#include "base/format.h"

namespace engine::render {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Callers check the range first. The cast matters where char is signed, as a byte above 127 would
// otherwise fill the upper bits with ones; 0x01 0x02 gives 258.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t index = 0; index < count; ++index) value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
  return value;
}

struct Size {
  uint32_t width;
  uint32_t height;
};

// The size in a PNG's first chunk, which the format requires to be IHDR.
std::optional<Size> PngSize(std::string_view image) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  // Eight bytes of signature, four of chunk length, four of type and two sizes of four make the
  // 24.
  if (!image.starts_with(kSignature) || image.size() < 24 || image.substr(12, 4) != "IHDR") return std::nullopt;
  return Size{BigEndian(image, 16, 4), BigEndian(image, 20, 4)};
}

// The size in a JPEG's start-of-frame segment, found by walking the segments before it.
std::optional<Size> JpegSize(std::string_view image) {
  if (!image.starts_with("\xff\xd8")) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= image.size()) {
    if (static_cast<uint8_t>(image[at]) != 0xff) return std::nullopt;
    const uint8_t marker = static_cast<uint8_t>(image[at + 1]);
    if (marker == 0xff) {  // Fill byte.
      ++at;
      continue;
    }
    // The three markers left out lie in the range but start no frame.
    const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
      // Marker 2, length 2, precision 1, height 2 and width 2 make nine; the height comes first.
      if (at + 9 > image.size()) return std::nullopt;
      return Size{BigEndian(image, at + 7, 2), BigEndian(image, at + 5, 2)};
    }
    // The length counts its own two bytes but not the marker's: 16 at position 2 leads to 20. Even
    // a length of 0 moves on by 2, so the walk ends.
    at += 2 + BigEndian(image, at + 2, 2);
  }
  return std::nullopt;
}

[[noreturn]] void Refuse(std::string_view reason) {
  throw base::Error("The image cannot be decoded: " + std::string(reason));
}

size_t WriteToText(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

int64_t TextSize(SDL_RWops* stream) {
  return static_cast<int64_t>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

// The text only grows at its end, so the current position and the end are both its size; moves are
// refused.
int64_t SeekInText(SDL_RWops* stream, int64_t offset, int whence) {
  // The PNG writer only ever asks where it is.
  return offset == 0 && whence != RW_SEEK_SET ? TextSize(stream) : -1;
}

// The string belongs to EncodePng, so only the stream is freed.
int CloseText(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

Pixels DecodeImage(std::string_view image, int maxSide) {
  const std::optional<Size> png = PngSize(image);
  const std::optional<Size> size = png ? png : JpegSize(image);
  if (!size) Refuse("it is neither PNG nor JPEG");
  const auto limit = static_cast<uint32_t>(maxSide);
  if (size->width == 0 || size->height == 0 || size->width > limit || size->height > limit) {
    Refuse(base::Format("it claims {0}x{1} pixels", size->width, size->height));
  }

  SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  // Decodes as the format whose size was checked, and the 1 has the stream closed even on failure.
  const Surface decoded(IMG_LoadTyped_RW(stream, 1, png ? "PNG" : "JPG"));
  if (!decoded) Refuse(IMG_GetError());
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) Refuse(SDL_GetError());

  Pixels pixels{rgba->w, rgba->h, {}};
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  pixels.rgba.reserve(row * rgba->h);
  // Copies by rows because a surface may pad them: at a width of 3 a row is 12 bytes, whatever the
  // pitch.
  for (int y = 0; y < rgba->h; ++y) pixels.rgba.append(static_cast<const char*>(rgba->pixels) + y * rgba->pitch, row);
  return pixels;
}

std::string EncodePng(const Pixels& pixels) {
  // SDL only reads the pixels, whatever the signature says.
  void* data = const_cast<char*>(pixels.rgba.data());
  // The surface borrows the pixels, so `rgba` has to hold width * height * 4 bytes.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(data, pixels.width, pixels.height, 32, pixels.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw base::Error(std::string("Cannot encode a PNG: ") + SDL_GetError());

  std::string png;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) throw base::Error("Cannot encode a PNG: out of memory");
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &png;
  stream->size = TextSize;
  stream->seek = SeekInText;
  stream->write = WriteToText;
  stream->close = CloseText;
  if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0)
    throw base::Error(std::string("Cannot encode a PNG: ") + IMG_GetError());
  return png;
}

// Each 6x6 block takes 16 bytes and partial ones count whole, so 13x6 pixels need three blocks, 48
// bytes.
std::string DecodeAstc6x6(int width, int height, std::string_view blocks) {
  astcenc_config config;
  astcenc_context* context = nullptr;
  if (astcenc_config_init(ASTCENC_PRF_LDR, 6, 6, 1, ASTCENC_PRE_FASTEST, ASTCENC_FLG_DECOMPRESS_ONLY, &config) !=
          ASTCENC_SUCCESS ||
      astcenc_context_alloc(&config, 1, &context) != ASTCENC_SUCCESS) {
    throw base::Error("The ASTC decoder cannot start");
  }
  const std::unique_ptr<astcenc_context, void (*)(astcenc_context*)> owned(context, astcenc_context_free);

  std::string rgba(static_cast<size_t>(width) * height * 4, '\0');
  // The image takes an array of slices; at a depth of 1 the address of one pointer will do.
  void* slice = rgba.data();
  astcenc_image image{static_cast<unsigned>(width), static_cast<unsigned>(height), 1, ASTCENC_TYPE_U8, &slice};
  const astcenc_swizzle identity{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
  const astcenc_error error = astcenc_decompress_image(context, reinterpret_cast<const uint8_t*>(blocks.data()),
                                                       blocks.size(), &image, &identity, 0);
  if (error != ASTCENC_SUCCESS)
    throw base::Error(std::string("ASTC data cannot be decoded: ") + astcenc_get_error_string(error));
  return rgba;
}

}  // namespace engine::render
