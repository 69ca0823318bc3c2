// A UI text: UTF-8, with markup when `supportRichText` is on, laid out in its rectangle from its font (or the
// fallbacks) and drawn from the glyph atlas. With `resizeTextForBestFit` it takes the largest whole size from
// `resizeTextMinSize` to `resizeTextMaxSize` at which all of it fits. It tells layouts its preferred size.
#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class Text : public Graphic, public LayoutInput {
 public:
  Text() { color = {0.196F, 0.196F, 0.196F, 1}; }

  // The layout as it is drawn, for the current rectangle.
  const TextLayout& layout();
  // The size in use: `fontSize`, or the best fit's.
  int fontSizeUsed();

  std::shared_ptr<const Texture> mainTexture() const override;
  uint64_t textureRevision() const override;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

 protected:
  void PopulateMesh(UIMesh& mesh) override;
  bool MeshInputsChanged() override;

 private:
  TextSettings Settings(float size) const;
  float PixelsPerUnit() const;
  void Refresh();

  struct Built {
    TextSettings settings;
    Rect rect;
    bool bestFit = false;
    int minSize = 0;
    int maxSize = 0;
    bool operator==(const Built&) const = default;
  };

  // Layouts ask for the preferred sizes several times a frame.
  mutable std::optional<std::pair<TextSettings, float>> _preferredWidth;
  mutable std::optional<std::tuple<TextSettings, float, float>> _preferredHeight;

  std::optional<Built> _built;
  TextLayout _layout;
  int _sizeUsed = 0;
  int _generation = -1;
  float _pixelsPerUnit = 0;
};

}  // namespace engine
