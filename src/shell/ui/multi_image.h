// Pictures by name, filled in with the template: a view shows the one for the player's language, say, by asking for
// it by that name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace shell {

class UIMultiImage final : public engine::Component {
 public:
  // Null when the map holds no sprite under exactly this name.
  std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name) const;

  std::map<std::string, std::shared_ptr<engine::Sprite>> spriteList;
};

}  // namespace shell
