/*
 * Fits the object's text to a language in two independent steps, the font and then the words.
 * Setup finds the text components, and the later methods work through the handles it stored, doing
 * nothing where a handle is null. Font set and language index are read from Localization on each
 * refresh, so a newly loaded set takes effect at the next OnLocalize.
 */
#include "shell/localization/localize_text.h"

#include "engine/scene/scene_object.h"
#include "shell/localization/localization.h"

namespace shell {
namespace {

int32_t IndexFor(int32_t langIndex) { return langIndex == -1 ? Localization::languageIndex() : langIndex; }

// A loaded font set's font, else the default.
template <class Pick>
std::shared_ptr<engine::Font> FontFor(Pick pick, const std::shared_ptr<engine::Font>& fallback) {
  const std::shared_ptr<FontsDic>& fonts = Localization::fontsDic();
  // A shared pointer can outlive the engine object it holds, as ReleaseFontDic destroys the set,
  // so both set and font are tested for life.
  std::shared_ptr<engine::Font> font = fonts && fonts->IsAlive() ? pick(*fonts) : nullptr;
  return font && font->IsAlive() ? font : fallback;
}

}  // namespace

const std::shared_ptr<FontsDic>& LocalizeText::fontsDic() const { return Localization::fontsDic(); }

void LocalizeText::Setup() {
  // A styled text is a text too, but not the plain one.
  uText = nullptr;
  for (const auto& component : sceneObject().components()) {
    auto* text = dynamic_cast<engine::Text*>(component.get());
    if (text && !dynamic_cast<engine::StyledText*>(text)) {
      uText = text;
      break;
    }
  }
  mText = sceneObject().GetComponent<engine::StyledText>();
  if (!tmpMat) tmpMat = sceneObject().GetComponent<LocalizeTMPMat>();
}

void LocalizeText::OnFirstFrame() {
  // An unknown language, -1, also refreshes here.
  if (Localization::languageIndex() != 0) OnLocalize();
}

void LocalizeText::OnLocalize() {
  UpdateFont(-1);
  // A key missing from the table gives the empty text, which clears what the template showed.
  if (!key.empty()) SetValue(Localization::Get(key).value_or(""));
}

std::string LocalizeText::value() const {
  if (uText) return uText->text;
  if (mText) return mText->text;
  return "";
}

void LocalizeText::SetValue(const std::string& text) {
  if (uText && uText->text != text) {
    uText->text = text;
  } else if (mText && mText->text != text) {
    mText->text = text;
  }
}

void LocalizeText::UpdateFont(int32_t langIndex) {
  const int32_t index = IndexFor(langIndex);
  if (uText) {
    uText->font = FontFor([&](const FontsDic& fonts) { return fonts.GetFont(index); }, defUFont);
  } else if (mText) {
    mText->font = FontFor([&](const FontsDic& fonts) { return fonts.GetTMPFont(index); }, defMFont);
    UpdateMaterial(langIndex);
  }
}

void LocalizeText::UpdateMaterial(int32_t langIndex) {
  if (!tmpMat || !mText) return;
  std::shared_ptr<engine::Material> material = tmpMat->GetMat(IndexFor(langIndex));
  if (material && material->IsAlive()) mText->SetFontMaterial(std::move(material));
}

// Leaves the font itself as it is.
void LocalizeText::ResetFont() {
  Setup();
  UpdateMaterial(0);
}

}  // namespace shell
