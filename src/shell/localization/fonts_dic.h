// The fonts of one language, a data asset shipped as "I18N/I18N_{zone}/FontsDic.asset". Both lists are indexed by
// language index; index 0, the first language column, never yields a font, since the components keep their own default
// there. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/ui/font.h"

namespace shell {

class FontsDic final : public engine::DataAsset {
 public:
  bool HasFont(int32_t index) const { return Within(index, Fonts); }
  bool HasTMPFont(int32_t index) const { return Within(index, TMPFonts); }

  // Null unless the matching `Has...` holds.
  std::shared_ptr<engine::Font> GetFont(int32_t index) const { return HasFont(index) ? Fonts[Place(index)] : nullptr; }
  std::shared_ptr<engine::Font> GetTMPFont(int32_t index) const {
    return HasTMPFont(index) ? TMPFonts[Place(index)] : nullptr;
  }

  std::vector<std::shared_ptr<engine::Font>> Fonts;     // For plain text.
  std::vector<std::shared_ptr<engine::Font>> TMPFonts;  // For rich text.

 private:
  static size_t Place(int32_t index) { return static_cast<size_t>(index); }
  static bool Within(int32_t index, const std::vector<std::shared_ptr<engine::Font>>& fonts) {
    return index >= 1 && Place(index) < fonts.size();
  }
};

}  // namespace shell
