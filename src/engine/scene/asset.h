// Something that content is made of: a texture, a text, a font, a clip, a data asset. A bundle that is unloaded with
// its objects destroys the assets it gave out; a handle to one then tests false.
#pragma once

#include <string>

#include "reflect/object.h"

namespace engine {

class Asset : public reflect::Object {
 public:
  void Destroy() { MarkDestroyed(); }

  std::string name;
};

}  // namespace engine
