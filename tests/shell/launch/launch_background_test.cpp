/*
 * Checks which cached picture the launch screen takes as its background. The test writes generated
 * ASTC, JPEG and PNG files into the "pv_launch" folder, has the running screen load them again,
 * and tells the source by sprite name, width and the red of the middle pixel. The cases share one
 * screen and depend on their order, because a failed load can leave the picture of the case before
 * on show.
 */
#include <SDL2/SDL_image.h>

#include "engine/system/player.h"
#include "launch_fixture.h"

namespace shell {
namespace {

// Blocks of one colour each, which the format writes without any pixel data: 16 bytes a 6 x 6 block.
std::string ConstantAstc(int width, int height, uint16_t red, uint16_t green, uint16_t blue) {
  // Low byte first, so 0x8000 is written as 00 80.
  const auto half = [](uint16_t value) { return std::string{char(value & 0xff), char(value >> 8)}; };
  // Eight bytes of head and four 16-bit channels, with alpha full, make the 16 bytes of a block.
  const std::string block =
      std::string("\xfc\xfd\xff\xff\xff\xff\xff\xff", 8) + half(red) + half(green) + half(blue) + half(0xffff);
  std::string blocks;
  // For 1200 x 1560 pixels this is 200 x 260 = 52,000 blocks.
  for (size_t count = engine::Texture::ByteLength(width, height, engine::TextureFormat::ASTC_6x6) / 16; count > 0;
       --count) {
    blocks += block;
  }
  return blocks;
}

std::string Jpeg(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
  // SDL_image writes to a path here, so the picture goes through a temporary folder, which must
  // live until the file has been read back.
  const support::TemporaryFolder folder;
  IMG_SaveJPG(surface, (folder / "bg.jpg").c_str(), 90);
  SDL_FreeSurface(surface);
  return *base::ReadFile(folder / "bg.jpg");
}

TEST_F(LaunchTest, TheCachedBackgroundIsTheAstcOneElseTheJpegElseThePngElseTheTemplates) {
  ShowLaunchScreen();
  const base::Path folder = engine::Player::Current().folders().persistent() / "pv_launch";
  std::filesystem::create_directories(folder);
  // The three pictures differ in red (255, 0 and 200), and the JPEG also in size, so that a wrong
  // choice shows.
  const std::string astc = ConstantAstc(1200, 1560, 0xffff, 0x8000, 0);
  const std::string png = Picture(1200, 1560, {0, 0, 1, 1}, {0, 0, 1, 1});
  const std::string jpeg = Jpeg(600, 780);

  // Each case lays out the folder, loads it again, and reads what the two idle images show.
  const struct {
    const char* name;
    std::vector<std::pair<const char*, std::string>> files;
    const char* shown;  // The sprite's name, its width and the red of its middle pixel.
    int width;
    int red;
  } cases[] = {
      {"nothing cached", {}, "bg_act", 36, -1},
      {"a PNG picture", {{"bg.png", png}}, "xxoo", 1200, 0},
      {"a JPEG picture over the PNG one", {{"bg.jpg", jpeg}, {"bg.png", png}}, "xxoo", 600, 200},
      {"ASTC blocks over both", {{"bg.astc", astc}, {"bg.jpg", jpeg}, {"bg.png", png}}, "xxastc", 1200, 255},
      // The picture on show stays, and the PNG one is not tried.
      {"a damaged JPEG picture", {{"bg.jpg", "\xff\xd8 not quite"}, {"bg.png", png}}, "xxastc", 1200, 255},
      {"cut ASTC blocks", {{"bg.astc", astc.substr(16)}, {"bg.png", png}}, "xxoo", 1200, 0},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Emptied for each case, so that a file of the case before cannot win.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [file, bytes] : testCase.files) base::ReplaceFile(folder / file, bytes);
    // The two idle images must show the same sprite, except when nothing was loaded and each keeps
    // its own from the template.
    Lua(R"(
      launch:LoadLaunchImgAsync()
      local act = part("board/launch_idle/bg_act"):GetComponent(typeof(CS.Engine.Image)).sprite
      local default = part("board/launch_idle/bg"):GetComponent(typeof(CS.Engine.Image)).sprite
      assert(act == default or act.name == "bg_act", "the two images differ")
      shown = act)");
    EXPECT_EQ(Eval<std::string>("shown.name"), testCase.shown);
    EXPECT_EQ(Eval<int>("shown.rect.width"), testCase.width);
    // The template's case has -1 and skips the colour check.
    if (testCase.red >= 0) {
      // The loaded texture cannot be read directly, as the check below confirms, so the pixel is
      // taken from a readable copy.
      Lua("picture = shown.texture:ReadableCopy() middle = picture:GetPixel(picture.width // 2, picture.height // 2)");
      // JPEG is lossy and the channels are rounded, hence the tolerance of 8 steps out of 255.
      EXPECT_NEAR(Eval<double>("middle.r") * 255, testCase.red, 8);
      EXPECT_FALSE(Eval<bool>("shown.texture.isReadable"));
    }
  }
  EXPECT_THAT(Logged(engine::LogType::Warning), testing::Contains(testing::HasSubstr("bg.jpg is not usable")));
  TakeErrors();
}

}  // namespace
}  // namespace shell
