/*
 * Checks decoding, encoding and raw loading of textures, and cutting sprites from them. Helpers
 * make small PNG, JPEG and ASTC inputs in memory, so no picture files are needed beside the tests.
 * Good input is carried through a round trip and compared by pixel; bad input must throw an error
 * with a known message. The last test repeats the main steps from Lua.
 */
#include <SDL2/SDL_image.h>

#define ASTCENC_DYNAMIC_LIBRARY
#include <astcenc.h>

#include "base/files.h"
#include "engine/render/sprite.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

using testing::HasSubstr;

// A 3x2 picture whose pixels all differ: red grows to the right, green downwards.
std::shared_ptr<Texture> Pattern() {
  auto texture = std::make_shared<Texture>(3, 2);
  std::string rgba;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) rgba += {char(column * 100), char(row * 200), char(50), char(255 - row)};
  }
  // Raw data starts with the top row, while `GetPixel` counts rows from the bottom.
  texture->LoadRawData(rgba);
  return texture;
}

std::string Jpeg(int width, int height, uint8_t gray) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, gray, gray, gray, 255));
  // The picture goes through a file, and the folder must live until its bytes have been read back
  // in the return statement.
  const support::TemporaryFolder folder;
  IMG_SaveJPG(surface, (folder / "a.jpg").c_str(), 95);
  SDL_FreeSurface(surface);
  return *base::ReadFile(folder / "a.jpg");
}

std::string Astc6x6(int width, int height, uint8_t red) {
  astcenc_config config;
  astcenc_context* context = nullptr;
  astcenc_config_init(ASTCENC_PRF_LDR, 6, 6, 1, ASTCENC_PRE_FASTEST, 0, &config);
  astcenc_context_alloc(&config, 1, &context);
  std::string rgba;
  for (int pixel = 0; pixel < width * height; ++pixel) rgba += {char(red), char(0), char(0), char(255)};
  // astcenc takes an array of pointers, one for each depth slice; a flat picture has a single
  // slice, so the address of one pointer will do.
  void* slice = rgba.data();
  astcenc_image image{unsigned(width), unsigned(height), 1, ASTCENC_TYPE_U8, &slice};
  const astcenc_swizzle identity{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
  // The encoder needs room for whole blocks, 16 bytes for each started 6 x 6 square, not for the
  // exact pixel count.
  std::string blocks(Texture::ByteLength(width, height, TextureFormat::ASTC_6x6), '\0');
  astcenc_compress_image(context, &image, &identity, reinterpret_cast<uint8_t*>(blocks.data()), blocks.size(), 0);
  astcenc_context_free(context);
  return blocks;
}

TEST(TextureTest, PngAndJpegDecodeIntoRgbaAndPngEncodesThemBack) {
  const std::string png = Pattern()->EncodePng();
  const auto decoded = Texture::Decode(png, true);
  ASSERT_EQ(decoded->width(), 3);
  EXPECT_EQ(decoded->rawData(), Pattern()->rawData());
  const Color bottomRight = decoded->GetPixel(2, 0);  // Row 1 of the file, counted from the top.
  EXPECT_NEAR(bottomRight.r, 200 / 255.0, 1e-6);
  EXPECT_NEAR(bottomRight.g, 200 / 255.0, 1e-6);
  EXPECT_NEAR(bottomRight.a, 254 / 255.0, 1e-6);

  const auto jpeg = Texture::Decode(Jpeg(20, 10, 128), false);
  // Checks both sides in one comparison: 20 * 100 + 10.
  EXPECT_EQ(jpeg->width() * 100 + jpeg->height(), 2010);
  // The second argument of `Decode` was false, so pixels can only be reached through
  // `ReadableCopy`.
  EXPECT_FALSE(jpeg->isReadable());
  EXPECT_THROW(jpeg->GetPixel(0, 0), base::Error);
  EXPECT_THROW(jpeg->EncodePng(), base::Error);
  const auto copy = jpeg->ReadableCopy();
  // JPEG is lossy, so the gray may be off by up to 3 steps.
  EXPECT_NEAR(copy->GetPixel(19, 9).g, 128 / 255.0, 3 / 255.0);
  EXPECT_EQ(Texture::Decode(copy->EncodePng(), true)->rawData(), copy->rawData());
}

TEST(TextureTest, WhatIsNotAWholeImageIsRefusedBeforeItsPixelsAreAllocated) {
  const std::string png = Pattern()->EncodePng();
  std::string huge = png;  // The header claims 40000 x 40000 pixels: 6.4 GB once decoded.
  // A PNG has 8 bytes of signature, then 4 of chunk length and 4 of chunk type, so width and
  // height start at byte 16, big-endian. 0x9c40 is 40000. The explicit length of 8 is needed
  // because the literal contains zero bytes.
  huge.replace(16, 8, std::string("\0\0\x9c\x40\0\0\x9c\x40", 8));
  const std::string jpeg = Jpeg(8, 8, 10);
  const struct {
    std::string name;
    std::string bytes;
  } cases[] = {{"empty", ""},
               {"text", "hello, world"},
               {"truncated png", png.substr(0, png.size() / 2)},
               {"png header only", png.substr(0, 24)},
               {"huge png", huge},
               {"truncated jpeg", jpeg.substr(0, jpeg.size() / 3)},
               {"jpeg marker only", jpeg.substr(0, 2)}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // A plain `EXPECT_THROW` would not show the message, which must be the same for each kind of
    // damage.
    try {
      Texture::Decode(bytes, true);
      ADD_FAILURE() << "decoded";
    } catch (const base::Error& error) {
      EXPECT_THAT(error.what(), HasSubstr("The image cannot be decoded"));
    }
  }
}

TEST(TextureTest, AstcDataMustFillItsBlocksExactly) {
  // Partly covered blocks count as whole ones: 13 x 12 takes 3 x 2 blocks of 16 bytes, 96 in all,
  // and even a single pixel takes 16.
  const struct {
    int width, height;
    size_t length;
  } sizes[] = {{6, 6, 16}, {7, 6, 32}, {1, 1, 16}, {13, 12, 96}, {1200, 1560, 200 * 260 * 16}};
  for (const auto& size : sizes) {
    EXPECT_EQ(Texture::ByteLength(size.width, size.height, TextureFormat::ASTC_6x6), size.length);
  }

  Texture texture(13, 12, TextureFormat::ASTC_6x6);
  try {
    // One byte short of the six blocks.
    texture.LoadRawData(std::string(95, '\0'));
    ADD_FAILURE() << "loaded";
  } catch (const base::Error& error) {
    EXPECT_STREQ(error.what(), "A 13x12 texture takes 96 bytes of data, not 95");
  }
  texture.LoadRawData(Astc6x6(13, 12, 200));
  // The far corner lies in the last, partly used block, and the tolerance allows for lossy
  // compression.
  EXPECT_NEAR(texture.GetPixel(12, 11).r, 200 / 255.0, 2 / 255.0);
  EXPECT_EQ(Texture::Decode(texture.EncodePng(), true)->DecodedPixels(), texture.DecodedPixels());
}

class SpriteTest : public support::PlayerTest {};

TEST_F(SpriteTest, ScriptsCutSpritesOutOfTexturesTheyDecode) {
  const base::Path file = root / "pattern.png";
  base::ReplaceFile(file, Pattern()->EncodePng());
  lua().SetGlobal("file", file.string());
  // The texture is decoded as unreadable, yet sprites can still be cut from it. Byte 1 of a PNG is
  // not a letter, so the name is found at 2 to 4. A rectangle from x = 2 with width 2 would end at
  // 4, past the width of 3. The 6 x 7 ASTC texture starts a second row of blocks and so needs 32
  // bytes, not 16.
  Lua(R"(
    local texture = CS.Engine.Texture.Decode(io.open(file, "rb"):read("a"), false)
    expect({texture.width, texture.height, texture.isReadable}, {3, 2, false})
    fails(function() texture:EncodePng() end, "is not readable")
    local png = texture:ReadableCopy():EncodePng()
    expect(png.Length > 8 and png:ToString():sub(2, 4), "PNG")

    local sprite = CS.Engine.Sprite(texture, {1, 0, 2, 2}, {0, 0})
    expect({sprite.rect.x, sprite.rect.width, sprite.pivot.x, sprite.texture == texture}, {1, 2, 0, true})
    expect(CS.Engine.Sprite.Covering(texture).pivot.y, 0.5)
    fails(function() CS.Engine.Sprite(texture, {2, 0, 2, 2}, {0, 0}) end, "does not lie inside the 3x2 texture")
    fails(function() CS.Engine.Texture(1, 0) end, "cannot be 1x0 pixels")
    local astc = CS.Engine.Texture(6, 7, CS.Engine.TextureFormat.ASTC_6x6)
    fails(function() astc:LoadRawData(string.rep("x", 16)) end, "takes 32 bytes")
  )");
}

}  // namespace
}  // namespace engine
