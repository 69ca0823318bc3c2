#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/italic_text.h"
#include "shell/ui/multi_font.h"
#include "shell/ui/multi_image.h"
#include "shell/ui/text_adjust_size.h"
#include "shell/ui/text_best_fit_ex.h"
#include "shell/ui/text_spacing.h"
#include "shell/ui/variant_text.h"

namespace shell {
namespace {

void DescribeTextSizing(reflect::Registry& types) {
  types.Component<TextBestFitEx, engine::Text>("TextBestFitEx")
      .Doc(
          "A text in a bitmap font that steps its size by a point a frame to fit its content-size fitter's width "
          "within limit, between the best fit's minimum and maximum.")
      .Field("limit", &TextBestFitEx::limit)
      .Doc("Units; at creation the parent's width.")
      .Property("contentSizeFitter", &TextBestFitEx::contentSizeFitter)
      .Property("canUpFontSize", &TextBestFitEx::canUpFontSize)
      .Doc("Whether the size may still grow; setting the text allows it again.")
      .Property(
          "text", [](const TextBestFitEx& self) { return self.text; },
          [](TextBestFitEx& self, std::string value) { self.SetText(std::move(value)); });

  using Adjust = UITextAdjustSize;
  types.Component<Adjust>("UITextAdjustSize")
      .Doc(
          "Scales its text's object down, x and y alike, while the rectangle is wider than maxWidth less the "
          "spacing allowed between each two characters.")
      .Field("maxWidth", &Adjust::maxWidth)
      .Field("spacing", &Adjust::spacing)
      .Property("m_rectTrans", &Adjust::m_rectTrans)
      .Property("m_text", &Adjust::m_text)
      .Property("m_initScale", &Adjust::m_initScale)
      .Property("ratio", &Adjust::ratio)
      .Doc("The last scale factor.")
      .Property("m_width", &Adjust::m_width)
      .Doc("The width last handled.")
      .Property("test_maxWidth", &Adjust::test_maxWidth)
      .Doc("The width limit in force.");
}

void DescribeMeshEffects(reflect::Registry& types) {
  types.Component<UIItalicText, engine::MeshEffect>("Pavex.UI.UIItalicText")
      .Doc("Slants and staggers the glyphs of the text on its object.")
      .Field("vertical", &UIItalicText::vertical)
      .Doc("The rise from the first glyph to the last, in glyph heights, centred on the middle glyph.")
      .Field("italicX", &UIItalicText::italicX)
      .Doc("Leans each glyph's top to the right, in shares of the first glyph's width.")
      .Field("italicY", &UIItalicText::italicY)
      .Doc("Lifts each glyph's right side, in shares of the first glyph's height.")
      .Method("Refresh", &UIItalicText::Refresh)
      .Doc("Builds the text anew by switching its object off and on.");

  using Variant = UIVariantText;
  types.Enum<Variant::Direction>("Pavex.UI.UIVariantText.Direction", {{"Vertical", Variant::Direction::Vertical},
                                                                      {"Horizontal", Variant::Direction::Horizontal}});
  types.Component<Variant, engine::MeshEffect>("Pavex.UI.UIVariantText")
      .Doc("Sizes the glyphs from startSize to endSize, or along curve, and lays them out again as one row or column.")
      .Field("direction", &Variant::direction)
      .Field("startSize", &Variant::startSize)
      .Field("endSize", &Variant::endSize)
      .Field("spacing", &Variant::spacing)
      .Field("isUseCurve", &Variant::isUseCurve)
      .Field("curve", &Variant::curve)
      .Doc(
          "The factor over the glyph's place, 0 for the first and 1 for the last; a constant 1 unless a template "
          "gives one.")
      .Property("StartSize", &Variant::StartSize, &Variant::SetStartSize)
      .Doc("Writing it builds the text anew at once; so do EndSize and Spacing.")
      .Property("EndSize", &Variant::EndSize, &Variant::SetEndSize)
      .Property("Spacing", &Variant::Spacing, &Variant::SetSpacing)
      .Method("Refresh", &Variant::Refresh)
      .Doc("Builds the text anew by switching its object off and on.");

  using Alignment = TextSpacing::HorizontalAligmentType;
  types.Enum<Alignment>("TextSpacing.HorizontalAligmentType",
                        {{"Left", Alignment::Left}, {"Center", Alignment::Center}, {"Right", Alignment::Right}});
  using Line = TextSpacing::Line;
  types.Record<Line>("TextSpacing.Line")
      .Doc("The triangle-stream vertices of one line: six a character.")
      .Factory([](int startVertexIndex, int length) { return Line(startVertexIndex, length); },
               "startVertexIndex, length")
      .Property("StartVertexIndex", &Line::StartVertexIndex)
      .Property("EndVertexIndex", &Line::EndVertexIndex)
      .Property("VertexCount", &Line::VertexCount);
  types.Component<TextSpacing, engine::MeshEffect>("TextSpacing")
      .Doc("Letter spacing on each line of the text, kept to the text's left, centre or right alignment.")
      .Field("Spacing", &TextSpacing::Spacing)
      .Doc("Units between two characters.");
}

void DescribeNameMaps(reflect::Registry& types) {
  types.Component<UIMultiFont>("UIMultiFont")
      .Doc("Fonts by name, from the template.")
      .Field("fontList", &UIMultiFont::fontList)
      .Method("GetFontByName", &UIMultiFont::GetFontByName, "name")
      .Doc("Nil for a name that the map does not hold.");

  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
}

}  // namespace

void DescribeUIComponents(reflect::Registry& types) {
  DescribeTextSizing(types);
  DescribeMeshEffects(types);
  DescribeNameMaps(types);
}

}  // namespace shell
