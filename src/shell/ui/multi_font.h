// Fonts by name, filled in with the template: a text takes the one for the player's language, say, by asking for it
// by that name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/font.h"

namespace shell {

class UIMultiFont final : public engine::Component {
 public:
  // Null when the map holds no font under exactly this name.
  std::shared_ptr<engine::Font> GetFontByName(const std::string& name) const;

  std::map<std::string, std::shared_ptr<engine::Font>> fontList;
};

}  // namespace shell
