// Sets the language from the buttons of a template: English, French or any other. Only in memory, as the store does.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/localization/localization.h"

namespace shell {

class LocalizationDemo final : public engine::Component {
 public:
  void SetEnglish() { Localization::SetLanguage("en"); }
  void SetFrench() { Localization::SetLanguage("fr"); }
  void SetLanguage(const std::string& language) { Localization::SetLanguage(language); }
};

}  // namespace shell
