#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/multi_image.h"

namespace shell {

void DescribeUIComponents(reflect::Registry& types) {
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
}

}  // namespace shell
