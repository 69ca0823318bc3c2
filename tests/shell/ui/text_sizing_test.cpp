/*
 * Checks components that fit text to a width, and the maps that give out fonts and sprites by
 * name. SetUp writes an asset bundle with fonts, a picture and a JSON template, then loads and
 * instantiates the template from Lua, so the fields arrive through deserialization. It leaves the
 * Lua globals E, row and label for the tests. Sizing happens frame by frame, which is why the
 * tests step the engine and compare whole series of sizes.
 */
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/zip_writer.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui_scene.h"
#include "reflect/json.h"
#include "shell/ui/text_adjust_size.h"
#include "shell/ui/text_best_fit_ex.h"

namespace shell {
namespace {

using engine::SceneObject;
using engine::Text;
using reflect::Json;

// A bundle with DejaVu Sans, the same prepared as a bitmap font, and a template of a row 300 units wide that holds a
// best-fitting label and the two name maps.
class TextSizingTest : public engine::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Not dynamic, which is what leaves the sizing to the label's own component; the last part of
    // the first test shows the contrast with a dynamic font.
    const Json bitmap = {{"type", "Engine.Font"},
                         {"fields", {{"dynamic", false}, {"fontSize", 24}, {"source", "Sans.ttf"}}}};
    const Json label = {{"name", "label"},
                        {"components",
                         {{{"type", "Engine.ContentSizeFitter"}},
                          {{"type", "TextBestFitEx"},
                           {"fields",
                            {{"font", "Digits.asset"},
                             {"fontSize", 30},
                             {"text", "1234567890123456789"},
                             {"horizontalOverflow", "Overflow"},
                             {"resizeTextForBestFit", true},
                             {"resizeTextMinSize", 10},
                             {"resizeTextMaxSize", 40}}}}}}};
    // The template names both fonts by their files in the bundle, and "Digits" is the same asset
    // as the label's font.
    const Json maps = {{"type", "UIMultiFont"},
                       {"fields", {{"fontList", {{"Sans", "Sans.ttf"}, {"Digits", "Digits.asset"}}}}}};
    // The sprite comes from a picture 4 wide, a width by which the map test knows it again.
    const Json pictures = {{"type", "UIMultiImage"}, {"fields", {{"spriteList", {{"EN", "flag.png"}}}}}};
    const Json row = {
        {"name", "row"},
        {"components", {{{"type", "Engine.Transform"}, {"fields", {{"sizeDelta", {300, 60}}}}}, maps, pictures}},
        {"children", {label}}};
    engine::ZipWriter zip;
    zip.Add("Fonts/Sans.ttf", *base::ReadFile(engine::FontLibrary::kFallbackFiles[0]), true);
    zip.Add("Fonts/Digits.asset", bitmap.dump(), true);
    zip.Add("Pictures/flag.png", engine::Texture(4, 2).EncodePng(), false);
    zip.Add("UI/Row.prefab", row.dump(), true);
    // The file has to be complete on disk before the Lua below opens it by its path.
    base::ReplaceFile(root / "ui.assetbundle", zip.Finish());
    Lua(base::Format(R"(
      E = CS.Engine
      local bundle = E.AssetBundle.OpenFile("{0}")
      row = E.SceneObject.Instantiate(bundle:LoadAsset("Row.prefab"), E.SceneObject.Find("Canvas").transform)
      label = row.transform:Find("label").sceneObject:GetComponent(typeof(CS.TextBestFitEx)))",
                     (root / "ui.assetbundle").string()));
  }

  // The label's size after each of `frames` frames.
  std::vector<int> Sizes(int frames) {
    // Each size is read after its frame has run, so the first entry already includes one round of
    // sizing.
    std::vector<int> sizes;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      sizes.push_back(Eval<int>("label.fontSize"));
    }
    return sizes;
  }

  // How wide the label's text is at a size: the ContentSizeFitter makes the rectangle so.
  float WidthAt(int size) {
    // Sets the size, reads the preferred width and puts the old size back within one call. No
    // frame runs in between, so the label's sizing never sees the trial size and the series under
    // test is not disturbed.
    return Eval<float>(
        base::Format("(function() local t = label.fontSize; label.fontSize = {0};"
                     " local w = label.preferredWidth; label.fontSize = t; return w end)()",
                     size));
  }
};

TEST_F(TextSizingTest, ABestFitLabelShrinksAPointAFrameAndGrowsAgainOnlyAfterANewText) {
  Lua(R"(
    expect(label.limit, 300)
    expect(label.font.dynamic, false)
    expect(label.contentSizeFitter.horizontalFit, E.FitMode.PreferredSize))");
  // Searches downwards for the largest size that fits into 300, so the expected series follows
  // from the font's real widths and not from fixed numbers.
  int fits = 30;
  while (WidthAt(fits) > 300) --fits;
  ASSERT_GT(WidthAt(30), 300);
  ASSERT_LT(fits, 29) << "the text starts more than a point too wide";
  // The first frame comes before the fitter's first layout: the label looks empty, tries a point more, sees it
  // overflow at once and stays at 30, no longer allowed to grow.
  std::vector<int> shrinking;
  // The series starts with 30 itself, as the first frame leaves the size alone. If 27 were the
  // size that fits, it would be 30, 29, 28, 27: 31 - 27 = 4 frames.
  for (int size = 30; size >= fits; --size) shrinking.push_back(size);
  EXPECT_EQ(Sizes(31 - fits), shrinking) << "one point a frame";
  EXPECT_EQ(Sizes(3), std::vector<int>(3, fits)) << "it fits, and a point more would not";
  EXPECT_FALSE(Eval<bool>("label.canUpFontSize"));
  EXPECT_EQ(Eval<int>("label.fontSizeUsed"), fits) << "the engine's own best fit leaves a bitmap font alone";

  // The shorter text leaves room to grow, and setting it lifts the ban on growing that the label
  // had put on itself.
  Lua(R"(label.text = "12345678901234")");
  EXPECT_TRUE(Eval<bool>("label.canUpFontSize"));
  // 40 is the template's resizeTextMaxSize, so the search ends there even if a larger size would
  // fit.
  int grows = fits;
  while (grows < 40 && WidthAt(grows + 1) <= 300) ++grows;
  std::vector<int> growing;
  for (int size = fits + 1; size <= grows; ++size) growing.push_back(size);
  // One more frame at the same size: the label tries a point more, finds it too wide and goes
  // back. From 20 to 23 the series is 21, 22, 23, 23, which is 23 - 20 + 1 frames.
  growing.push_back(grows);
  EXPECT_EQ(Sizes(grows - fits + 1), growing) << "one point a frame, stopping at the first size that would overflow";
  EXPECT_FALSE(Eval<bool>("label.canUpFontSize"));

  Lua(R"(label.font = row:GetComponent(typeof(CS.UIMultiFont)):GetFontByName("Sans"))");
  EXPECT_TRUE(Eval<bool>("label.font.dynamic"));
  // Forty characters are far too wide at this size, so a label that still sized itself would
  // shrink within the two frames.
  Lua(R"(label.text = "1234567890123456789012345678901234567890")");
  EXPECT_EQ(Sizes(2), std::vector<int>(2, grows)) << "a dynamic font is the engine's business";
}

TEST_F(TextSizingTest, TheNameMapsFromTheTemplateAnswerExactNamesOnly) {
  // The map's "Digits" and the label's font must be one object, though the template refers to it
  // in two places. Names are case-sensitive, and an unknown one gives nil instead of an error.
  Lua(R"(
    local fonts = row:GetComponent(typeof(CS.UIMultiFont))
    expect(fonts:GetFontByName("Digits"), label.font)
    expect(fonts:GetFontByName("Sans").dynamic, true)
    expect(fonts:GetFontByName("digits"), nil)
    expect(fonts.fontList.Digits.fontSize, 24)
    local pictures = row:GetComponent(typeof(CS.UIMultiImage))
    expect(pictures:GetSpriteByName("EN").texture.width, 4)
    expect(pictures:GetSpriteByName("FR"), nil))");
}

TEST_F(TextSizingTest, AdjustSizeScalesTheTextDownPastItsLimitAndBackOnceItFits) {
  // Nine characters and a letter spacing of 2 leave 200 - 2 x 8 = 184 units.
  Text& text = SceneObject::Create("adjusted", &CanvasRect()).AddComponent<Text>();
  text.text = "123456789";
  text.transform().SetSize({240, 40});
  Lua(R"(
    adjust = E.SceneObject.Find("adjusted"):AddComponent(typeof(CS.UITextAdjustSize))
    adjust.maxWidth, adjust.spacing = 200, 2)");
  struct Case {
    float width;
    engine::Vector3 scale;
  };
  // The cases run in this order on one text, and the second needs the first: 240.5 is only 0.5
  // away from 240, so the scale worked out for 240 stays. At 368 the scale is 184 / 368 = 0.5.
  const Case cases[] = {
      {240, {184.0F / 240, 184.0F / 240, 1}},
      {240.5F, {184.0F / 240, 184.0F / 240, 1}},  // Less than a unit of change is let be.
      {184, {1, 1, 1}},
      {368, {0.5F, 0.5F, 1}},
  };
  for (const Case& test : cases) {
    // The width is set by hand, as no fitter is on this object; the component takes notice of it
    // in the following frame.
    text.transform().SetSize({test.width, 40});
    Step();
    const engine::Vector3 scale = text.transform().localScale;
    EXPECT_NEAR(scale.x, test.scale.x, 1e-4) << test.width;
    EXPECT_NEAR(scale.y, test.scale.y, 1e-4) << test.width;
    EXPECT_EQ(scale.z, 1) << test.width;
  }
  // State left by the last case: the limit after letter spacing, the scale and the width it was
  // worked out from. adjust is a global, so this second piece of Lua can still reach it.
  Lua(R"(
    expect(adjust.test_maxWidth, 184)
    expect(adjust.ratio, 0.5)
    expect(adjust.m_width, 368)
    expect(adjust.m_text, E.SceneObject.Find("adjusted"):GetComponent(typeof(E.Text))))");
}

}  // namespace
}  // namespace shell
