// A rectangle of a texture, drawn as one picture around its pivot.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

class Sprite final : public Asset {
 public:
  // `rect` is in pixels from the texture's bottom left corner and must lie inside it; `pivot` is a point of the
  // rectangle, from (0, 0) at its bottom left to (1, 1). Throws `base::Error` otherwise.
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot);

  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> Covering(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return _texture; }
  Rect rect() const { return _rect; }
  Vector2 pivot() const { return _pivot; }

 private:
  std::shared_ptr<Texture> _texture;
  Rect _rect;
  Vector2 _pivot;
};

}  // namespace engine
