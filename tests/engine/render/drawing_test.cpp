/*
 * Draws a small canvas scene without a display, captures it as a texture and compares single
 * pixels with colours worked out by hand. The scene covers anchors, masks, group opacity, radial
 * fills and coloured text. Coordinates in the checks count from the bottom left of a 240 x 160
 * picture.
 */
#include "engine/render/drawing.h"

#include <cmath>

#include "support/player_test_base.h"

namespace engine {
namespace {

class DrawingTest : public support::PlayerTest {
 protected:
  // Set in the constructor because googletest runs it before `SetUp`, and the pixel positions
  // below hold for this size only.
  DrawingTest() { settings.device.width = 240, settings.device.height = 160; }

  // 0 to 255 a channel, from the bottom left, rounded to multiples of 4 so that blending may round either way.
  static std::array<int, 4> At(const Texture& picture, int x, int y) {
    const Color color = picture.GetPixel(x, y);
    // Full intensity becomes 256, not 255: 255 / 4 = 63.75 rounds to 64. Likewise 0.2 gives 52 and
    // 0.5 gives 128.
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255 / 4)) * 4; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  }
};

TEST_F(DrawingTest, WithoutADisplayTheCanvasesAreDrawnIntoAPicture) {
  Lua(R"(
    local E = CS.Engine
    local root = E.SceneObject("UIRoot")
    root:AddComponent(typeof(E.Canvas))
    local function box(name, parent, color, min, max)
      local object = E.SceneObject(name, parent.transform)
      local rect = object.transform
      rect.anchorMin, rect.anchorMax, rect.offsetMin, rect.offsetMax = min, max, {0, 0}, {0, 0}
      object:AddComponent(typeof(E.Image)).color = color
      return object
    end
    box("back", root, {0.2, 0.2, 0.2, 1}, {0, 0}, {1, 1})
    box("bar", root, {1, 0, 0, 1}, {0, 0}, {0.5, 0.25})
    local panel = box("panel", root, {0, 0, 1, 1}, {0.5, 0.5}, {1, 1})
    panel:AddComponent(typeof(E.RectMask))
    local spill = box("spill", panel, {0, 1, 0, 1}, {0, 0}, {2, 1})
    spill:AddComponent(typeof(E.CanvasGroup)).alpha = 0.5
    local fill = box("fill", root, {1, 1, 0, 1}, {0.5, 0}, {1, 0.5}):GetComponent(typeof(E.Image))
    fill.type, fill.fillMethod, fill.fillAmount = E.ImageType.Filled, E.FillMethod.Radial360, 0.25
    local label = E.SceneObject("label", root.transform)
    label.transform.sizeDelta = {200, 40}
    local text = label:AddComponent(typeof(E.Text))
    text.text, text.fontSize, text.color, text.alignment = "Hi <color=#ff00ff>there</color>", 24, {1, 1, 1, 1}, E.TextAnchor.MiddleCenter
  )");
  Step();
  const std::shared_ptr<Texture> picture = Slot<Drawing>().Capture();
  base::ReplaceFile(root / "frame.png", picture->EncodePng());
  // The variable holds a file path; when it is set, the picture is also written there, to be
  // looked at after the run.
  if (const char* keep = std::getenv("SLOTSHELL_KEEP_PICTURES")) base::ReplaceFile(keep, picture->EncodePng());

  EXPECT_EQ(At(*picture, 5, 5), (std::array{256, 0, 0, 256})) << "the bar, in the lower left quarter";
  // At opacity 0.5, green over blue leaves half of each: {0, 0.5, 0.5}.
  EXPECT_EQ(At(*picture, 230, 150), (std::array{0, 128, 128, 256})) << "half-transparent green over the blue panel";
  EXPECT_EQ(At(*picture, 5, 150), (std::array{52, 52, 52, 256})) << "the green spills no further than its mask";
  // A quarter of a clockwise turn from the bottom: the lower left of the yellow square's centre.
  EXPECT_EQ(At(*picture, 150, 10), (std::array{256, 256, 0, 256}));
  // The yellow square's centre is (180, 40), so this point is 55 to its left but only 5 below,
  // close to the end of the quarter turn.
  EXPECT_EQ(At(*picture, 125, 35), (std::array{256, 256, 0, 256}));
  EXPECT_EQ(At(*picture, 230, 10), (std::array{52, 52, 52, 256}));

  // The label's glyphs: white ones, then magenta ones from the markup, left of them.
  int white = 0;
  int magenta = 0;
  float lastWhite = 0;
  float firstMagenta = 240;
  // The 200 x 40 label is centred, so it covers x 20 to 220 and y 60 to 100. Blended glyph edges
  // match neither colour and are not counted.
  for (int y = 60; y < 100; ++y) {
    for (int x = 20; x < 220; ++x) {
      const std::array<int, 4> pixel = At(*picture, x, y);
      if (pixel == std::array{256, 256, 256, 256}) {
        ++white;
        lastWhite = std::max(lastWhite, static_cast<float>(x));
      } else if (pixel == std::array{256, 0, 256, 256}) {
        ++magenta;
        firstMagenta = std::min(firstMagenta, static_cast<float>(x));
      }
    }
  }
  EXPECT_GT(white, 20);
  EXPECT_GT(magenta, 40);
  // The two counts above must pass for this to mean anything, since both start values would
  // satisfy it without any glyph found.
  EXPECT_LT(lastWhite, firstMagenta);
}

}  // namespace
}  // namespace engine
