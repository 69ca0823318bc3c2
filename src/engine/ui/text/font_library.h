// The typefaces that text is laid out with: that of each font asset in use, and two fallbacks from the system, DejaVu
// Sans and, for Chinese and Japanese, WenQuanYi Micro Hei. A character is drawn with the first face that has it. It
// is a slot; main thread only.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/text/typeface.h"

namespace engine {

class FontLibrary {
 public:
  static constexpr const char* kFallbackFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                   "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

  struct Choice {
    const Typeface* face = nullptr;  // Null only when no face at all could be opened.
    uint32_t glyph = 0;
  };

  // The faces to try, in order: the font's own, then the fallbacks. A font that cannot be read is logged once and
  // left out.
  std::vector<const Typeface*> Chain(const std::shared_ptr<Font>& font);

  // The first face of the chain that has the character; else the first face, which draws its box for a missing one.
  static Choice Find(std::span<const Typeface* const> chain, char32_t character);

  // The font's own face; null for one that cannot be read.
  const Typeface* FaceOf(const std::shared_ptr<Font>& font);

 private:
  struct Loaded {
    std::weak_ptr<Font> font;
    std::unique_ptr<Typeface> face;
  };

  const std::vector<std::unique_ptr<Typeface>>& Fallbacks();
  void ForgetGone();

  std::vector<std::unique_ptr<Typeface>> _fallbacks;
  bool _fallbacksLoaded = false;
  std::unordered_map<const Font*, Loaded> _loaded;
};

}  // namespace engine
