/*
 * Opens typefaces on demand and builds the ordered chain in which a character's glyph is looked
 * up. The fallbacks and each font's own face are kept after the first attempt, failures included,
 * so a bad file is not opened and logged again at each layout. Asking for a font's face first
 * drops what belongs to fonts that are gone.
 */
#include "engine/ui/text/font_library.h"

#include <utility>

#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {

std::vector<const Typeface*> FontLibrary::Chain(const std::shared_ptr<Font>& font) {
  std::vector<const Typeface*> chain;
  if (const Typeface* own = font ? FaceOf(font) : nullptr) chain.push_back(own);
  for (const auto& fallback : Fallbacks()) chain.push_back(fallback.get());
  return chain;
}

FontLibrary::Choice FontLibrary::Find(std::span<const Typeface* const> chain, char32_t character) {
  for (const Typeface* face : chain) {
    if (const uint32_t glyph = face->GlyphIndex(character)) return {face, glyph};
  }
  return {chain.empty() ? nullptr : chain.front(), 0};
}

const std::vector<std::unique_ptr<Typeface>>& FontLibrary::Fallbacks() {
  if (!std::exchange(_fallbacksLoaded, true)) {
    for (const char* file : kFallbackFiles) {
      try {
        _fallbacks.push_back(Typeface::FromFile(file));
      } catch (const std::exception& exception) {
        Log::Error(exception.what());
      }
    }
  }
  return _fallbacks;
}

const Typeface* FontLibrary::FaceOf(const std::shared_ptr<Font>& font) {
  // Entries are keyed by address: without this, a new font at a dead one's address would get the
  // old face.
  ForgetGone();
  auto found = _loaded.find(font.get());
  if (found == _loaded.end()) {
    Loaded loaded{font, nullptr};
    try {
      loaded.face = std::make_unique<Typeface>(font->data(), font->name);
    } catch (const std::exception& exception) {
      Log::Error(exception.what());
    }
    found = _loaded.emplace(font.get(), std::move(loaded)).first;
  }
  return found->second.face.get();
}

void FontLibrary::ForgetGone() {
  std::erase_if(_loaded, [](const auto& entry) {
    if (!entry.second.font.expired()) return false;
    // The atlas keys its glyphs by the face's address, so they must go before the face does.
    if (entry.second.face) Slot<GlyphAtlas>().Forget(*entry.second.face);
    return true;
  });
}

}  // namespace engine
