// Shows the text of a word-table key in a plain or a styled text on its object, and gives it the font (and, for a
// styled text, the font material) of the language. Templates are made in the first language, index 0: only in another
// one does it refresh itself, just before its first frame. Later refreshes come from scripts, by `OnLocalize` or by
// the message of that name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/font.h"
#include "engine/ui/text/styled_text.h"
#include "engine/ui/text/text.h"
#include "shell/localization/fonts_dic.h"
#include "shell/localization/localize_tmp_mat.h"

namespace shell {

class LocalizeText final : public engine::Component {
 public:
  // The store's font set.
  const std::shared_ptr<FontsDic>& fontsDic() const;

  // Finds the texts of the object, and its materials unless they were given.
  void Setup();
  // The language's font, then the text of `key` when there is one.
  void OnLocalize();

  // The plain text's, else the styled text's, else empty.
  std::string value() const;
  // Sets the plain text when there is one and it differs; only without that, the styled text when it differs.
  void SetValue(const std::string& text);

  // -1 is the current language's index. The font set's font for the index, else the default font; a styled text then
  // also takes the index's material.
  void UpdateFont(int32_t langIndex);
  // The index's material for the styled text; it keeps its own when there is none.
  void UpdateMaterial(int32_t langIndex);
  // Finds the texts again and takes the first language's material.
  void ResetFont();

  engine::Handle<engine::Text> uText;
  engine::Handle<engine::StyledText> mText;
  engine::Handle<LocalizeTMPMat> tmpMat;
  std::string key;
  std::shared_ptr<engine::Font> defUFont;  // For the first language, and where the font set has none.
  std::shared_ptr<engine::Font> defMFont;

 protected:
  void OnCreate() override { Setup(); }
  void OnFirstFrame() override;
};

}  // namespace shell
