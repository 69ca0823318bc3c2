/*
 * Ties a texture to a checked rectangle and a pivot: both ways of making a sprite end in the one
 * constructor, which refuses a missing texture or a rectangle that leaves it.
 */
#include "engine/render/sprite.h"

#include "base/error.h"
#include "base/format.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot) {
  if (!_texture) throw base::Error("A sprite needs a texture");
  // Each comparison must hold, so a NaN coordinate is refused too; on a texture 64 pixels wide, x
  // 32 with width 32 still fits.
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                      rect.x + rect.width <= static_cast<float>(_texture->width()) &&
                      rect.y + rect.height <= static_cast<float>(_texture->height());
  if (!inside) {
    throw base::Error(base::Format("The rectangle ({0}, {1}, {2}, {3}) does not lie inside the {4}x{5} texture", rect.x,
                                   rect.y, rect.width, rect.height, _texture->width(), _texture->height()));
  }
  name = _texture->name;
}

std::shared_ptr<Sprite> Sprite::Covering(std::shared_ptr<Texture> texture) {
  if (!texture) throw base::Error("A sprite needs a texture");
  // Measured before `texture` is moved from in the next statement.
  const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return std::make_shared<Sprite>(std::move(texture), whole, Vector2(0.5F, 0.5F));
}

}  // namespace engine
