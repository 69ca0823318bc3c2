// A text in a bitmap font that fits itself to a width, which the engine's best fit does not do for such a font: its
// content-size fitter makes it as wide as it wants to be, and after each frame's updates the size steps down one
// point while that is wider than `limit`, or up one point while it would still fit, between the best fit's minimum
// and maximum. Once a step up overflows it stops growing until the text is set again.
#pragma once

#include <string>

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/text/text.h"

namespace shell {

class TextBestFitEx final : public engine::Text {
 public:
  // Setting the text, even to the same words, allows growing again.
  void SetText(std::string value);

  float limit = 300;  // Units; at creation the parent's width.
  engine::Handle<engine::ContentSizeFitter> contentSizeFitter;
  bool canUpFontSize = true;

 private:
  void OnCreate() override;
  void LateUpdate() override;

  // What the text was at the last step, so that a change written straight to `text` counts as setting it.
  std::string _stepped;
};

}  // namespace shell
