/*
 * Checks how a Text breaks, places, sizes and draws its characters. Expected widths are not
 * written as numbers but worked out by Advances from the first fallback typeface, the one that a
 * text without a font of its own uses. NewText puts a text on the fixture's canvas; tests then
 * change its fields and call layout, mesh or fontSizeUsed again, which take up the change without
 * a frame in between.
 */
#include "engine/ui/text/text.h"

#include "base/files.h"
#include "base/utf8.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

using TextTest = UITest;

// The width of a run of characters, from DejaVu Sans's own advances.
float Advances(std::u32string_view text, float size) {
  const Typeface& face = *Slot<FontLibrary>().Chain(nullptr).front();
  float width = 0;
  // The first character has no left neighbour, so its kerning is asked for with glyph 0.
  uint32_t previous = 0;
  for (const char32_t character : text) {
    const uint32_t glyph = face.GlyphIndex(character);
    // The typeface gives its measures for a size of 1, so one multiplication by the size turns
    // them into units.
    width += (face.Advance(glyph) + face.Kerning(previous, glyph)) * size;
    previous = glyph;
  }
  return width;
}

// The size of 20 is what the tests pass to Advances for their expected widths, so changing it here
// means changing them too.
Text& NewText(const std::string& content, Vector2 size) {
  SceneObject& object = SceneObject::Create("text", &SceneObject::Find("Canvas")->transform());
  object.transform().SetSize(size);
  Text& text = object.AddComponent<Text>();
  text.text = content;
  text.fontSize = 20;
  return text;
}

// Puts a bar between lines and keeps the blank or line end that closes a line, so "hello |world"
// shows that the blank belongs to the first line.
std::string LineTexts(const TextLayout& layout) {
  std::string lines;
  for (const TextLayout::Line& line : layout.lines) {
    if (!lines.empty()) lines += "|";
    for (int at = line.first; at < line.first + line.count; ++at) {
      base::AppendUtf8(lines, layout.characters[at].character);
    }
  }
  return lines;
}

TEST_F(TextTest, LinesBreakAtSpacesWhereTheFontsAdvancesRunPastTheWidth) {
  const float both = Advances(U"hello world", 20);
  struct Case {
    float width;
    const char* lines;
  };
  const Case cases[] = {
      {both + 1, "hello world again"},
      {both, "hello world |again"},
      {both - 1, "hello |world |again"},
  };
  for (const Case& test : cases) {
    Text& text = NewText("hello world again", {test.width, 200});
    // Only the first case is wider than both words; it is widened further to hold the whole text
    // on one line. The second has exactly the width of "hello world", which still fits since the
    // blank after it takes no room, and in the third "world" no longer fits.
    if (test.width > both) text.transform().SetSize({Advances(U"hello world again", 20) + 1, 200});
    EXPECT_EQ(LineTexts(text.layout()), test.lines) << test.width;
    text.sceneObject().Destroy();
    Step();
  }
  // There is room for three letters and one unit more, so the seven fall into 3, 3 and 1.
  Text& word = NewText("aaaaaaa", {Advances(U"aaa", 20) + 1, 200});
  EXPECT_EQ(LineTexts(word.layout()), "aaa|aaa|a") << "a word longer than the line breaks anywhere";
  Text& text = NewText("hello world again", {both - 1, 200});
  EXPECT_FLOAT_EQ(text.layout().lines[0].width, Advances(U"hello", 20)) << "a trailing blank takes no width";
  // The preferred width is that of the text on a single line, whatever the width of the rectangle.
  EXPECT_FLOAT_EQ(text.preferredWidth(), Advances(U"hello world again", 20));
}

TEST_F(TextTest, AlignmentPlacesEachLineAndTheBlockInTheRectangle) {
  Text& text = NewText("ab\nabcd", {200, 100});
  const Typeface& face = *Slot<FontLibrary>().Chain(nullptr).front();
  const float lineHeight = face.lineHeight() * 20;
  struct Case {
    TextAnchor alignment;
    float firstLeft;
    float secondLeft;
    float top;
  };
  const float ab = Advances(U"ab", 20);
  const float abcd = Advances(U"abcd", 20);
  // Positions count from the rectangle's centre, so it reaches from -100 to 100 across and from
  // -50 to 50 upwards. Two lines centred around 0 have their top one line height above it; set at
  // the bottom, their top is two line heights above -50.
  const Case cases[] = {
      {TextAnchor::UpperLeft, -100, -100, 50},
      {TextAnchor::MiddleCenter, -ab / 2, -abcd / 2, lineHeight},
      {TextAnchor::LowerRight, 100 - ab, 100 - abcd, -50 + 2 * lineHeight},
  };
  for (const Case& test : cases) {
    text.alignment = test.alignment;
    const TextLayout& layout = text.layout();
    ASSERT_EQ(layout.lines.size(), 2U);
    EXPECT_FLOAT_EQ(layout.characters[layout.lines[0].first].pen.x, test.firstLeft);
    EXPECT_FLOAT_EQ(layout.characters[layout.lines[1].first].pen.x, test.secondLeft);
    EXPECT_NEAR(layout.lines[0].top, test.top, 1e-3);
    EXPECT_NEAR(layout.lines[1].top, test.top - lineHeight, 1e-3);
  }
  // One and a half line heights have room for the first line only. The line end stays with the
  // line that it closes.
  text.transform().SetSize({200, lineHeight * 1.5F});
  EXPECT_EQ(LineTexts(text.layout()), "ab\n") << "the line that does not fit is cut";
  text.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(LineTexts(text.layout()), "ab\n|abcd");
}

TEST_F(TextTest, MarkupColoursAndSizesCharactersAndOtherFontsFillIn) {
  // The tag that is not known and the closing tag without an opening one stay in the text as plain
  // characters.
  Text& text = NewText("a<color=#ff000080>b<size=40>c</size></color><nope>d</b>中文", {400, 200});
  text.color = {0, 0, 1, 1};
  const TextLayout& layout = text.layout();
  ASSERT_EQ(LineTexts(layout), "abc<nope>d</b>中文");
  EXPECT_EQ(layout.characters[0].style.color, (Color{0, 0, 1, 1}));
  // The tag's colour replaces the text's own: blue multiplied by red would give black. The last
  // two digits, 80, are 128 of 255 in alpha.
  EXPECT_EQ(layout.characters[1].style.color, (Color{1, 0, 0, 128 / 255.0F}));
  EXPECT_EQ(layout.characters[2].style.size, 40);
  // Character 3 is the "<" of the unknown tag, after both known tags have closed, so it has the
  // text's own size again.
  EXPECT_EQ(layout.characters[3].style.size, 20);
  const std::vector<const Typeface*> chain = Slot<FontLibrary>().Chain(nullptr);
  EXPECT_EQ(layout.characters.back().face, chain.at(1)) << "DejaVu Sans has no Chinese; WenQuanYi Micro Hei has";
  EXPECT_NE(layout.characters.back().glyph, 0U);

  // At size 20 two characters take 40 of the 45 units and a third would need 60.
  Text& chinese = NewText("中文中文中文", {45, 200});  // Each is an em wide.
  EXPECT_EQ(LineTexts(chinese.layout()), "中文|中文|中文") << "Chinese breaks between any two characters";
}

TEST_F(TextTest, BestFitTakesTheLargestSizeAtWhichAllFits) {
  // One line at size 30 fills the width; at 31 it would need a second line, for which there is no room.
  Text& text = NewText("fits here", {Advances(U"fits here", 30) + 0.5F, 40});
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 10;
  text.resizeTextMaxSize = 60;
  EXPECT_EQ(text.fontSizeUsed(), 30);
  // Size 30 would still fit, so it is the upper limit that decides here.
  text.resizeTextMaxSize = 25;
  EXPECT_EQ(text.fontSizeUsed(), 25);
}

TEST_F(TextTest, ABitmapFontScalesTheGlyphsItPreparedAndKeepsItsSizeUnderBestFit) {
  auto file = std::make_shared<Font>(*base::ReadFile(FontLibrary::kFallbackFiles[0]));
  // Takes its outlines from the file's font but is not dynamic, so its glyphs are prepared at size
  // 16 alone.
  auto bitmap = std::make_shared<Font>();
  bitmap->source = file;
  bitmap->dynamic = false;
  bitmap->fontSize = 16;
  // The height of the quad of "H" at each size, from each font.
  const auto height = [&](const std::shared_ptr<Font>& font, int size) {
    Text& text = NewText("H", {400, 200});
    text.font = font;
    text.fontSize = size;
    // The vertices are copied, since the mesh belongs to the text that is destroyed on the next
    // line.
    const std::vector<UIVertex> corners = text.mesh().vertices;
    text.sceneObject().Destroy();
    return corners.at(0).position.y - corners.at(3).position.y;
  };
  EXPECT_FLOAT_EQ(height(bitmap, 48), 3 * height(bitmap, 16)) << "one bitmap, drawn three times as large";
  EXPECT_FLOAT_EQ(height(bitmap, 16), height(file, 16));
  EXPECT_NE(height(file, 48), 3 * height(file, 16)) << "a dynamic font draws each size from its outlines";

  Text& text = NewText("fits here", {Advances(U"fits here", 30) + 0.5F, 40});
  text.resizeTextForBestFit = true;
  text.font = bitmap;
  // The bitmap font keeps the fontSize of 20 from NewText, while the dynamic one below grows to
  // the 30 for which the rectangle was measured.
  EXPECT_EQ(text.fontSizeUsed(), 20);
  text.font = file;
  EXPECT_EQ(text.fontSizeUsed(), 30);
}

// Moves every vertex right by 10 units.
struct Shift final : MeshEffect {
  // Changes the vertices in place. The count lets a test tell a mesh that was built again from one
  // that was kept.
  void ModifyMesh(UIMesh& mesh) override {
    ++calls;
    for (UIVertex& vertex : mesh.vertices) vertex.position.x += 10;
  }
  int calls = 0;
};

TEST_F(TextTest, AMeshEffectSeesOneQuadACharacterEachTimeTheTextIsBuilt) {
  Text& text = NewText("a b\nc", {200, 100});
  // Taken as a plain number before the effect is added, since the mesh is built anew afterwards.
  const float unshifted = text.mesh().vertices[0].position.x;
  auto& shift = text.sceneObject().AddComponent<Shift>();
  const UIMesh& mesh = text.mesh();
  // The characters are a, a blank, b, the line end and c.
  ASSERT_EQ(mesh.quadCount(), 5) << "blanks and the line end too";
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, unshifted + 10);
  // Top left, top right, bottom right, bottom left.
  EXPECT_LT(mesh.vertices[0].position.x, mesh.vertices[1].position.x);
  EXPECT_GT(mesh.vertices[0].position.y, mesh.vertices[3].position.y);
  EXPECT_EQ(mesh.vertices[1].position.x, mesh.vertices[2].position.x);
  EXPECT_EQ(mesh.vertices[0].position.x, mesh.vertices[3].position.x);
  Step();
  // Called only for its effect on the count; the mesh itself is not looked at.
  text.mesh();
  EXPECT_EQ(shift.calls, 1) << "nothing changed, so nothing is built again";
  text.text = "ab";
  // Two characters are two quads, each of two triangles with three vertices: 2 * 2 * 3 = 12.
  EXPECT_EQ(text.mesh().ToTriangleStream().size(), 12U);
  EXPECT_EQ(shift.calls, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(TextTest, ATextsOwnFontComesFirstAndAFontThatCannotBeReadIsLogged) {
  Text& text = NewText("iW", {400, 100});
  text.font = std::make_shared<Font>(base::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf").value());
  const TextLayout& mono = text.layout();
  EXPECT_FLOAT_EQ(mono.characters[0].advance, mono.characters[1].advance) << "a monospaced font";
  text.font = std::make_shared<Font>("not a font");
  // The name can still be set here because the font is not read until the layout below asks for
  // it, and the error quotes the name.
  text.font->name = "broken";
  EXPECT_FLOAT_EQ(text.layout().lines[0].width, Advances(U"iW", 20)) << "the fallback lays it out";
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"broken\" cannot be read")));
}

TEST_F(TextTest, WhenTheGlyphAtlasGrowsTextsFollowIt) {
  std::string many;
  // Different characters are needed, as each then takes its own place in the atlas; 150 of them at
  // size 120 are more than its first side holds.
  for (char32_t character = 0x4E00; character < 0x4E00 + 150; ++character) base::AppendUtf8(many, character);
  // A line of 2000 takes 16 characters of 120, so the 150 make ten lines, and none is cut off at
  // the bottom.
  Text& text = NewText(many, {2000, 2000});
  text.fontSize = 120;
  const UIMesh& mesh = text.mesh();
  GlyphAtlas& atlas = Slot<GlyphAtlas>();
  // Without growth the checks below would prove nothing, so the test stops here.
  ASSERT_GT(atlas.side(), GlyphAtlas::kFirstSide);
  const std::shared_ptr<Texture>& glyphs = atlas.texture();
  // The first glyph was placed before the atlas grew; its quad must point into the grown one.
  const Vector2 middle = (mesh.vertices[0].uv + mesh.vertices[2].uv) / 2.0F;
  // The first character is a single horizontal stroke, so the middle of its quad lies in the ink.
  // Texture coordinates still meant for the smaller atlas would point to another place in the
  // grown one.
  EXPECT_GT(glyphs
                ->GetPixel(static_cast<int>(middle.x * static_cast<float>(glyphs->width())),
                           static_cast<int>(middle.y * static_cast<float>(glyphs->height())))
                .a,
            0.5F);
  for (const UIVertex& vertex : mesh.vertices) {
    EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
  }
}

}  // namespace
}  // namespace engine
