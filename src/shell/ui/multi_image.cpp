#include "shell/ui/multi_image.h"

namespace shell {

std::shared_ptr<engine::Sprite> UIMultiImage::GetSpriteByName(const std::string& name) const {
  const auto found = spriteList.find(name);
  return found == spriteList.end() ? nullptr : found->second;
}

}  // namespace shell
