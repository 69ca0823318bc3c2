#include "shell/ui/multi_font.h"

namespace shell {

std::shared_ptr<engine::Font> UIMultiFont::GetFontByName(const std::string& name) const {
  const auto found = fontList.find(name);
  return found == fontList.end() ? nullptr : found->second;
}

}  // namespace shell
