/*
 * Keeps a text's layout, size in use and glyph quads in step with its public fields, which can be
 * set without any notice. `Refresh` compares a snapshot of what shapes the layout with the last
 * one and lays out again only on a difference; the accessors and the mesh building go through it.
 * Preferred sizes are measured on layouts of their own and cached apart. Canvas scale and atlas
 * generation affect the quads but not the layout, so they are followed separately.
 */
#include "engine/ui/text/text.h"

#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/system/slots.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kSlack = 0.001F;
// A quarter of the largest float, so that the layout can add to it without reaching infinity.
constexpr float kUnlimited = std::numeric_limits<float>::max() / 4;

}  // namespace

const TextLayout& Text::layout() {
  Refresh();
  return _layout;
}

int Text::fontSizeUsed() {
  Refresh();
  return _sizeUsed;
}

std::shared_ptr<const Texture> Text::mainTexture() const { return Slot<GlyphAtlas>().texture(); }

uint64_t Text::textureRevision() const { return Slot<GlyphAtlas>().revision(); }

// Without wrapping the rectangle has no influence, so the settings alone are the cache's key. It
// measures at `fontSize`, whatever size the best fit has chosen.
float Text::preferredWidth() const {
  TextSettings settings = Settings(static_cast<float>(fontSize));
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  if (!_preferredWidth || _preferredWidth->first != settings) {
    const float width = LayOutText(settings, {0, 0, kUnlimited, kUnlimited}).width;
    _preferredWidth.emplace(std::move(settings), width);
  }
  return _preferredWidth->second;
}

float Text::preferredHeight() const {
  TextSettings settings = Settings(static_cast<float>(fontSize));
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  const float width = transform().size().x;
  // Wrapping makes the height depend on the width, so the width is part of this key.
  if (!_preferredHeight || std::get<0>(*_preferredHeight) != settings || std::get<1>(*_preferredHeight) != width) {
    const float height = LayOutText(settings, {0, 0, width, kUnlimited}).height;
    _preferredHeight.emplace(std::move(settings), width, height);
  }
  return std::get<2>(*_preferredHeight);
}

void Text::PopulateMesh(UIMesh& mesh) {
  Refresh();
  // Placing a glyph may fill the atlas, which then starts afresh, larger: the glyphs before it must be placed again.
  // Growing from the first side to the largest takes two rounds; a text with more glyphs than the largest atlas holds
  // shows only those placed last.
  constexpr int kRounds = 4;
  GlyphAtlas& atlas = Slot<GlyphAtlas>();
  for (int round = 0; round < kRounds; ++round) {
    // Taken before any glyph is placed, so that an atlas that starts afresh during the round shows
    // as a difference.
    _generation = atlas.generation();
    mesh.vertices.clear();
    AppendGlyphQuads(_layout, _pixelsPerUnit, mesh);
    if (_generation == atlas.generation()) break;
  }
}

bool Text::MeshInputsChanged() {
  const bool before = _built.has_value();
  const Built current{Settings(static_cast<float>(fontSize)), transform().rect(), resizeTextForBestFit,
                      resizeTextMinSize, resizeTextMaxSize};
  return !before || !(current == *_built) || _generation != Slot<GlyphAtlas>().generation() ||
         _pixelsPerUnit != PixelsPerUnit();
}

TextSettings Text::Settings(float size) const {
  return {text,        font, size, fontStyle, alignment, supportRichText, horizontalOverflow, verticalOverflow,
          lineSpacing, color};
}

// Falls back to 1 without a canvas or a positive scale, since a scale of 0 would round glyph sizes
// to no pixels and draw nothing.
float Text::PixelsPerUnit() const {
  const Canvas* root = canvas();
  const float scale = root ? root->scaleFactor() : 1;
  return scale > 0 ? scale : 1;
}

void Text::Refresh() {
  const Rect rect = transform().rect();
  const Built current{Settings(static_cast<float>(fontSize)), rect, resizeTextForBestFit, resizeTextMinSize,
                      resizeTextMaxSize};
  // Comes before the early return because the scale can change while everything in `_built` stays
  // equal.
  _pixelsPerUnit = PixelsPerUnit();
  if (_built && *_built == current) return;
  _built = current;
  _sizeUsed = fontSize;
  // A font that is not dynamic keeps `fontSize`. Having no font counts as scalable, as the
  // fallbacks draw the text then.
  const bool scalable = !font || font->dynamic;
  if (resizeTextForBestFit && scalable && resizeTextMaxSize >= resizeTextMinSize && resizeTextMinSize > 0) {
    // The largest size at which the whole text fits; the smallest one when none does.
    const auto fits = [&](int size) {
      TextSettings settings = Settings(static_cast<float>(size));
      settings.verticalOverflow = VerticalWrapMode::Overflow;
      const TextLayout trial = LayOutText(settings, rect);
      return trial.height <= rect.height + kSlack && trial.width <= rect.width + kSlack;
    };
    int low = resizeTextMinSize;
    int high = resizeTextMaxSize;
    // A binary search that takes it that sizes below a fitting one fit too. From 10 to 40 it tries
    // 25 first, then 33 if that fits. The middle is rounded up because `low = middle` would
    // otherwise never move once `high` is `low + 1`.
    while (low < high) {
      const int middle = low + (high - low + 1) / 2;
      fits(middle) ? low = middle : high = middle - 1;
    }
    _sizeUsed = low;
  }
  _layout = LayOutText(Settings(static_cast<float>(_sizeUsed)), rect);
}

}  // namespace engine
