/*
 * Steps the font size by at most one point in each LateUpdate, with canUpFontSize barring growth
 * after an overflow.
 */
#include "shell/ui/text_best_fit_ex.h"

#include "engine/scene/scene_object.h"

namespace shell {

void TextBestFitEx::SetText(std::string value) {
  text = std::move(value);
  canUpFontSize = true;
}

void TextBestFitEx::OnCreate() {
  Text::OnCreate();
  contentSizeFitter = sceneObject().GetComponent<engine::ContentSizeFitter>();
  if (contentSizeFitter) contentSizeFitter->horizontalFit = engine::FitMode::PreferredSize;
  if (const engine::Transform* parent = transform().parent()) limit = parent->size().x;
  _stepped = text;
}

void TextBestFitEx::LateUpdate() {
  if (text != _stepped) {
    _stepped = text;
    canUpFontSize = true;
  }
  if (!font || font->dynamic || !resizeTextForBestFit) return;
  const float width = transform().size().x;
  if (width > limit) {
    if (fontSize > resizeTextMinSize) --fontSize;
  } else if (fontSize < resizeTextMaxSize && canUpFontSize) {
    ++fontSize;
    // The fitter has to resize at once, because the width read next decides whether the larger
    // size stays. Undoing the step and barring growth keeps the size from swinging between two
    // values.
    if (contentSizeFitter) contentSizeFitter->SetLayoutHorizontal();
    if (transform().size().x > limit) {
      --fontSize;
      canUpFontSize = false;
    }
  }
}

}  // namespace shell
