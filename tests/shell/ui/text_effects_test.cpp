/*
 * Compares the vertices of a text before and after a mesh effect is added to it, for slanting,
 * growing and spacing glyphs. Apply takes the plain vertices, adds the effect, runs a Lua snippet
 * on it and returns both sets, from which the tests work out how far the corners moved. They count
 * on four corners a glyph in a fixed order, which the first test pins down. The last test renders
 * the effects and measures the drawn pixels instead.
 */
#include <cmath>
#include <cstdlib>

#include "base/files.h"
#include "engine/render/drawing.h"
#include "engine/system/slots.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_scene.h"
#include "shell/ui/italic_text.h"
#include "shell/ui/text_spacing.h"
#include "shell/ui/variant_text.h"

namespace shell {
namespace {

using engine::SceneObject;
using engine::Text;
using engine::TextAnchor;
using engine::UIVertex;
using engine::Vector3;

// Texts in DejaVu Sans on the fixture's canvas, one unit a pixel, and the effects on them as scripts set them up.
class TextEffectsTest : public engine::UITest {
 protected:
  // Overflow keeps a long line from wrapping, so the glyph count depends on the content alone. The
  // object's name matters, since Lua finds the text by it.
  Text& NewText(const std::string& name, const std::string& content, engine::Vector2 size, int fontSize = 20) {
    SceneObject& object = SceneObject::Create(name, &CanvasRect());
    object.transform().SetSize(size);
    Text& text = object.AddComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    text.alignment = TextAnchor::MiddleCenter;
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return text;
  }

  // The vertices as the text lays them out, and as the effect leaves them.
  template <class Effect>
  std::pair<std::vector<UIVertex>, std::vector<UIVertex>> Apply(Text& text, const std::string& setUp) {
    // A copy, taken before the effect exists; a reference to the mesh would show the changed
    // vertices later on.
    const std::vector<UIVertex> plain = text.mesh().vertices;
    text.sceneObject().AddComponent<Effect>();
    // The snippet in setUp sees the component as the local "effect". The object is looked up by
    // name, so no other live object may have the same one.
    Lua(base::Format("local effect = CS.Engine.SceneObject.Find('{0}'):GetComponent(typeof({1}))\n{2}",
                     text.sceneObject().name, LuaName<Effect>(), setUp));
    // Asks the text for its mesh again, so the second set has the effect and its settings in it.
    return {plain, text.mesh().vertices};
  }

  // Types other than the first two get the TextSpacing name, so a test of another effect needs a
  // branch of its own here.
  template <class Effect>
  static const char* LuaName() {
    if constexpr (std::is_same_v<Effect, UIItalicText>) return "CS.Pavex.UI.UIItalicText";
    if constexpr (std::is_same_v<Effect, UIVariantText>) return "CS.Pavex.UI.UIVariantText";
    return "CS.TextSpacing";
  }
};

// Width is measured along the top edge, from corner 0 to 1, and Height along the left edge, from
// corner 0 to 3. A slant that moves both corners of an edge alike leaves these unchanged.
float Width(const UIVertex* quad) { return std::abs(quad[0].position.x - quad[1].position.x); }
float Height(const UIVertex* quad) { return std::abs(quad[0].position.y - quad[3].position.y); }

// The other tests index corners by this order: 0 top left, 1 top right, 2 bottom right, 3 bottom
// left, with y growing upwards. If the order changed, their expected moves would no longer fit the
// corners.
TEST_F(TextEffectsTest, TheTextGivesFourCornersAGlyphClockwiseFromTheTopLeft) {
  const std::vector<UIVertex> corners = NewText("order", "Hi", {200, 50}).mesh().vertices;
  ASSERT_EQ(corners.size(), 8U);
  for (size_t glyph = 0; glyph < 2; ++glyph) {
    const UIVertex* quad = &corners[glyph * 4];
    EXPECT_LT(quad[0].position.x, quad[1].position.x);
    EXPECT_EQ(quad[0].position.y, quad[1].position.y);
    EXPECT_EQ(quad[1].position.x, quad[2].position.x);
    EXPECT_GT(quad[1].position.y, quad[2].position.y);
    EXPECT_EQ(quad[2].position.y, quad[3].position.y);
    EXPECT_EQ(quad[3].position.x, quad[0].position.x);
  }
}

TEST_F(TextEffectsTest, ItalicSlantsEachGlyphAndStaggersTheRunAboutItsMiddleGlyph) {
  // At 27 points the first "H" of DejaVu Sans is 20 units high.
  struct Case {
    const char* setUp;
    float rise[5];  // Of each glyph, in units.
    float slantX;   // Of the top corners to the right, in shares of the first glyph's width.
    float slantY;   // Of the right corners upwards, in shares of its height.
  };
  // With vertical at 1 neighbouring glyphs differ by 4 units, counted from the middle glyph,
  // number 2: glyph 0 moves (0 - 2) x 4 = -8. A value of -0.5 halves the steps and turns them
  // round.
  const Case cases[] = {
      {"effect.vertical = 1", {-8, -4, 0, 4, 8}, 0, 0},
      {"effect.vertical = -0.5", {4, 2, 0, -2, -4}, 0, 0},
      {"effect.italicX = 0.25; effect.italicY = 0.1", {0, 0, 0, 0, 0}, 0.25F, 0.1F},
  };
  for (const Case& test : cases) {
    Text& text = NewText("italic", "HHHHH", {300, 60}, 27);
    const auto [plain, slanted] = Apply<UIItalicText>(text, test.setUp);
    ASSERT_EQ(slanted.size(), 20U);
    // Taken from the first plain glyph; the text is one letter repeated, so these sizes hold for
    // the whole run.
    const float a = Height(plain.data());
    const float c = Width(plain.data());
    ASSERT_FLOAT_EQ(a, 20);
    for (size_t glyph = 0; glyph < 5; ++glyph) {
      const float x = c * test.slantX;
      const float y = a * test.slantY;
      // Top corners go right and bottom ones left, right corners go up and left ones down. With
      // italicY at 0.1 and a height of 20, the top left corner moves down by 2 and the top right
      // one up by 2.
      const Vector3 moves[4] = {{x, -y, 0}, {x, y, 0}, {-x, y, 0}, {-x, -y, 0}};
      for (size_t corner = 0; corner < 4; ++corner) {
        const size_t at = glyph * 4 + corner;
        const Vector3 moved = slanted[at].position - plain[at].position;
        EXPECT_NEAR(moved.x, moves[corner].x, 1e-4) << test.setUp << " glyph " << glyph << " corner " << corner;
        EXPECT_NEAR(moved.y, test.rise[glyph] + moves[corner].y, 1e-4) << test.setUp << " glyph " << glyph;
      }
    }
    // The next case makes a text of the same name, and Apply would have two to choose from if this
    // one were still there.
    text.sceneObject().Destroy();
    Step();
  }
}

TEST_F(TextEffectsTest, VariantSizesGrowFromFirstToLastAndTheRunIsPlacedAfterTheAlignment) {
  struct Case {
    TextAnchor alignment;
    const char* direction;
    float start;  // Of the run, from the table that templates rely on.
  };
  constexpr float W = 300;
  // The canvas centre is 0, so the view's edges are at 100 and -100. Down the vertical run, a
  // length of 60 with an Upper alignment starts at 60 - 100 = -40 and ends at the bottom edge,
  // while a Lower one starts at the top edge.
  constexpr float H = 200;
  // B, the run's length, stands for the sum of the scaled glyphs and the spacings between them.
  const auto cases = std::to_array<std::pair<Case, float (*)(float)>>({
      {{TextAnchor::UpperLeft, "Horizontal"}, [](float) { return -W / 2; }},
      {{TextAnchor::LowerCenter, "Horizontal"}, [](float run) { return -run / 2; }},
      {{TextAnchor::MiddleRight, "Horizontal"}, [](float run) { return W / 2 - run; }},
      {{TextAnchor::UpperRight, "Vertical"}, [](float run) { return run - H / 2; }},
      {{TextAnchor::MiddleLeft, "Vertical"}, [](float run) { return run / 2; }},
      {{TextAnchor::LowerCenter, "Vertical"}, [](float) { return H / 2; }},
  });
  // Even steps from startSize 1 to endSize 2 over five glyphs, 1 + glyph / 4. The line feed is
  // glyph 2 and uses up the factor 1.5, so "D" gets 1.75.
  const float factors[5] = {1, 1.25F, 1.5F, 1.75F, 2};
  for (const auto& [test, start] : cases) {
    Text& text = NewText("variant", "WI\nDE", {W, H});
    text.alignment = test.alignment;
    const bool horizontal = std::string(test.direction) == "Horizontal";
    const auto [plain, varied] =
        Apply<UIVariantText>(text, base::Format("effect.direction = CS.Pavex.UI.UIVariantText.Direction.{0}\n"
                                                "effect.startSize = 1; effect.endSize = 2; effect.spacing = 3\n"
                                                "effect:Refresh()",
                                                test.direction));
    ASSERT_EQ(varied.size(), 20U) << "the line end is a glyph too, of no size";
    // Four gaps of 3 between five glyphs; the gaps on both sides of the line feed count although
    // it has no size.
    float run = 4 * 3;
    std::vector<float> lengths;
    for (size_t glyph = 0; glyph < 5; ++glyph) {
      const UIVertex* before = &plain[glyph * 4];
      const UIVertex* after = &varied[glyph * 4];
      const float factor = factors[glyph];
      EXPECT_NEAR(Width(after), Width(before) * factor, 1e-3) << glyph;
      EXPECT_NEAR(Height(after), Height(before) * factor, 1e-3) << glyph;
      // Lengths are taken from the scaled glyphs, since the run is made up of these and not of the
      // plain ones.
      lengths.push_back(horizontal ? Width(after) : Height(after));
      run += lengths.back();
    }
    float edge = start(run);
    for (size_t glyph = 0; glyph < 5; ++glyph) {
      const UIVertex* before = &plain[glyph * 4];
      const UIVertex* after = &varied[glyph * 4];
      // Corners 1 and 3 lie opposite each other, so their midpoint is the middle of the plain
      // glyph.
      const Vector3 centre = (before[1].position + before[3].position) / 2.0F;
      if (horizontal) {
        EXPECT_NEAR(after[0].position.x, edge, 1e-3) << test.direction << static_cast<int>(test.alignment) << glyph;
        // Across the run a glyph only grows about its own middle: the sum of two opposite corners
        // must stay twice the centre.
        EXPECT_NEAR(after[1].position.y + after[3].position.y, 2 * centre.y, 1e-3) << "y stays about the centre";
        edge += lengths[glyph] + 3;
      } else {
        EXPECT_NEAR(after[0].position.y, edge, 1e-3) << test.direction << static_cast<int>(test.alignment) << glyph;
        EXPECT_NEAR(after[1].position.x + after[3].position.x, 2 * centre.x, 1e-3) << "x stays about the centre";
        // A vertical run goes downwards, so the next top edge is lower by the glyph's height and
        // the spacing.
        edge -= lengths[glyph] + 3;
      }
    }
    text.sceneObject().Destroy();
    Step();
  }
}

TEST_F(TextEffectsTest, VariantSizesOfOneGlyphOrAlongTheCurveAndTheirSettersRebuildAtOnce) {
  Text& text = NewText("variant", "H", {300, 200});
  // With one glyph there is no step from first to last; the start size of 1.5 applies and the end
  // size of 3 does not.
  const auto [plain, single] = Apply<UIVariantText>(text, "effect.startSize = 1.5; effect.endSize = 3");
  EXPECT_NEAR(Width(single.data()), Width(plain.data()) * 1.5F, 1e-3) << "the only glyph is the first";
  EXPECT_NEAR(single[0].position.y, Height(single.data()) / 2, 1e-3) << "middle-aligned: the top at B / 2";

  text.text = "HHH";
  // Copied while the sizes still go from 1.5 to 3, to be compared with the mesh after the setter
  // has run.
  const std::vector<UIVertex> three = text.mesh().vertices;
  // The curve is flat at 0.5, so the factor is the same wherever a glyph samples it. The curve and
  // its switch are set first, and Spacing last, so the rebuild that its setter starts takes them
  // in.
  Lua(R"(
    local effect = CS.Engine.SceneObject.Find("variant"):GetComponent(typeof(CS.Pavex.UI.UIVariantText))
    expect(effect.curve:Evaluate(0.5), 1)
    local curve = CS.Engine.AnimationCurve()
    curve:AddKey(0, 0.5)
    curve:AddKey(1, 0.5)
    effect.curve = curve
    effect.isUseCurve = true
    effect.Spacing = 4
    expect(effect.Spacing, 4))");
  const std::vector<UIVertex>& curved = text.mesh().vertices;
  for (size_t glyph = 0; glyph < 3; ++glyph) {
    // The lone "H" measured before the effect serves as the plain width of these three as well.
    EXPECT_NEAR(Width(&curved[glyph * 4]), Width(&plain[0]) * 0.5F, 1e-3) << "the curve's factor, not 1.5 to 3";
  }
  EXPECT_NE(curved[4].position.y, three[4].position.y) << "setting Spacing built the text again";
}

TEST_F(TextEffectsTest, RebuildingAHiddenTextKeepsItHiddenAndItShowsTheNewSizesOnceShown) {
  Text& text = NewText("hidden", "HH", {300, 200});
  const std::vector<UIVertex> plain = text.mesh().vertices;
  // Both ways to ask for a rebuild, a setter and Refresh, are used while the object is inactive.
  // Neither may switch the object on as a side effect, which activeSelf shows.
  Lua(R"(
    hidden = CS.Engine.SceneObject.Find("hidden")
    local variant = hidden:AddComponent(typeof(CS.Pavex.UI.UIVariantText))
    local italic = hidden:AddComponent(typeof(CS.Pavex.UI.UIItalicText))
    hidden:SetActive(false)
    variant.EndSize = 2
    italic:Refresh()
    expect(hidden.activeSelf, false))");
  Lua("hidden:SetActive(true)");
  const std::vector<UIVertex>& shown = text.mesh().vertices;
  ASSERT_EQ(shown.size(), 8U);
  // Index 4 is where the second glyph starts. The italic effect on the same text does not disturb
  // the measure, as a slant moves both top corners sideways by the same amount.
  EXPECT_NEAR(Width(&shown[4]), Width(&plain[4]) * 2, 1e-3) << "the last glyph at the new end size";
}

TEST_F(TextEffectsTest, SpacingMovesEachLinesCharactersApartFromItsAlignedEdge) {
  struct Case {
    const char* text;
    TextAnchor alignment;
    std::vector<std::vector<float>> moves;  // Of each line's characters, the line feed left out.
  };
  // Centred lines move by (index - (count - 1) / 2) x 10, so four characters start at -15 and
  // three at -10. Left-aligned ones move by index x 10, and right-aligned ones count back from a
  // last character that stays put.
  const Case cases[] = {
      {"abcd\nefg", TextAnchor::MiddleCenter, {{-15, -5, 5, 15}, {-10, 0, 10}}},
      {"abcd\nefg", TextAnchor::UpperLeft, {{0, 10, 20, 30}, {0, 10, 20}}},
      {"abcd\nefg", TextAnchor::LowerRight, {{-30, -20, -10, 0}, {-20, -10, 0}}},
      // A single line counts like the last line of a longer one.
      {"abc", TextAnchor::UpperCenter, {{-10, 0, 10}}},
      {"abc", TextAnchor::MiddleRight, {{-20, -10, 0}}},
      {"<b>ab</b>\n<color=red>c</color>de", TextAnchor::LowerCenter, {{-5, 5}, {-10, 0, 10}}},  // Markup draws nothing.
  };
  for (const Case& test : cases) {
    Text& text = NewText("spaced", test.text, {300, 200});
    text.alignment = test.alignment;
    const auto [plain, spaced] = Apply<TextSpacing>(text, "effect.Spacing = 10");
    // Counts through the whole mesh and not within a line, because the vertices of the lines
    // follow one another.
    size_t glyph = 0;
    for (const std::vector<float>& line : test.moves) {
      for (const float move : line) {
        for (size_t corner = 0; corner < 4; ++corner) {
          const size_t at = glyph * 4 + corner;
          EXPECT_FLOAT_EQ(spaced[at].position.x - plain[at].position.x, move) << test.text << " glyph " << glyph;
          EXPECT_EQ(spaced[at].position.y, plain[at].position.y);
        }
        ++glyph;
      }
      // Its quad sits in the mesh between the lines, so without this step the second line would be
      // compared one glyph too early.
      ++glyph;  // The line feed.
    }
    text.sceneObject().Destroy();
    Step();
  }
  // Line reckons six vertices a character, unlike the four corners a glyph has in the meshes
  // above. Four characters from vertex 6 are 24 vertices, the last of them 6 + 24 - 1 = 29.
  Lua(R"(
    local line = CS.TextSpacing.Line(6, 4)
    expect({line.StartVertexIndex, line.EndVertexIndex, line.VertexCount}, {6, 29, 24}))");
}

TEST_F(TextEffectsTest, SpacingWithoutATextLogsAndLeavesTheMeshAlone) {
  SceneObject& picture = Box("picture", {0, 0, 50, 50}, nullptr, false);
  const std::vector<UIVertex> plain = picture.GetComponent<engine::Image>()->mesh().vertices;
  picture.AddComponent<TextSpacing>();
  const std::vector<UIVertex>& after = picture.GetComponent<engine::Image>()->mesh().vertices;
  // Stops the test on a difference in size, as the loop below indexes both sets by the length of
  // the plain one.
  ASSERT_EQ(after.size(), plain.size());
  for (size_t at = 0; at < plain.size(); ++at) EXPECT_EQ(after[at].position, plain[at].position);
  // Exactly one message is allowed, so logging it again on a further rebuild would fail here.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Missing Text component"));
}

// The ink of the picture's rows from `top` to `bottom` (from the top): its left and right columns.
std::pair<int, int> InkColumns(const engine::Texture& picture, int top, int bottom) {
  const std::string_view pixels = picture.rawData();
  // Starting values that a first ink pixel replaces. Rows without ink return {width, -1}, whose
  // difference is negative, so an effect that drew nothing fails the comparisons below.
  int left = picture.width();
  int right = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Four bytes a pixel, the first of them red. Plain char may be signed, and a bright value
      // would then be negative and fall below the threshold without the cast.
      const auto red = static_cast<unsigned char>(pixels[(static_cast<size_t>(y) * picture.width() + x) * 4]);
      // The text is white, so red alone tells ink from ground; pixels under half brightness, such
      // as faint glyph edges, do not count.
      if (red < 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, right};
}

TEST_F(TextEffectsTest, TheThreeEffectsShowOnTheScreenBesideThePlainText) {
  // Rows of 75 pixels from the top: plain, spaced, slanted and staggered, growing.
  const char* const names[] = {"plain", "spaced", "italic", "variant"};
  for (int row = 0; row < 4; ++row) {
    Text& text = NewText(names[row], "SLOTS", {380, 70}, 40);
    text.color = {1, 1, 1, 1};
    // Puts the row centres at 112.5, 37.5, -37.5 and -112.5, the middles of the 75-pixel bands
    // that InkColumns reads.
    text.transform().anchoredPosition = {0, 150 - 37.5F - 75.0F * static_cast<float>(row)};
  }
  Lua(R"(
    local function find(name, type) return CS.Engine.SceneObject.Find(name):AddComponent(typeof(type)) end
    find("spaced", CS.TextSpacing).Spacing = 12
    local italic = find("italic", CS.Pavex.UI.UIItalicText)
    italic.italicX, italic.vertical = 0.3, 0.8
    local variant = find("variant", CS.Pavex.UI.UIVariantText)
    variant.direction = CS.Pavex.UI.UIVariantText.Direction.Horizontal
    variant.StartSize, variant.EndSize, variant.Spacing = 0.6, 1.6, 2)");
  Step();
  const std::shared_ptr<engine::Texture> picture = engine::Slot<engine::Drawing>().Capture();
  // With the variable set, the picture is also written to the path it holds, for looking at by
  // eye; the checks do not depend on it.
  if (const char* keep = std::getenv("SLOTSHELL_KEEP_PICTURES")) base::ReplaceFile(keep, picture->EncodePng());
  const auto [plainLeft, plainRight] = InkColumns(*picture, 0, 75);
  const auto [spacedLeft, spacedRight] = InkColumns(*picture, 75, 150);
  EXPECT_NEAR((spacedRight - spacedLeft) - (plainRight - plainLeft), 4 * 12, 2) << "four gaps of 12 pixels more";
  const auto [italicLeft, italicRight] = InkColumns(*picture, 150, 225);
  EXPECT_GT(italicRight - italicLeft, plainRight - plainLeft) << "the slant widens the run";
  const auto [variantLeft, variantRight] = InkColumns(*picture, 225, 300);
  // The factors from 0.6 to 1.6 average 1.1 and there are four gaps of 2 besides, so the run comes
  // out wider than the plain one.
  EXPECT_GT(variantRight - variantLeft, plainRight - plainLeft);
}

}  // namespace
}  // namespace shell
