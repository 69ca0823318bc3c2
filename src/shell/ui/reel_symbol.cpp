#include "shell/ui/reel_symbol.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "shell/ui/common_reel.h"

namespace shell {

ReelSymbol::ReelSymbol(engine::SceneObject& object, int index)
    : transform(object.transform()),
      image(object.GetComponent<engine::Image>()),
      index(index),
      name("symbol_" + std::to_string(index)),
      txt(object.GetComponentInChildren<engine::Text>(true)) {
  object.name = name;
}

void ReelSymbol::SetPosY(float y) {
  if (engine::Transform* place = transform.get()) place->SetLocalPosition({0, y, 0});
}

void ReelSymbol::SetPosIndex(float posIdx, const base::Callback<void(ReelSymbol&)>& OnRefresh) {
  if (std::abs(posIdx - _posIndex) > 1) OnRefresh(*this);
  _posIndex = posIdx;
}

void ReelSymbol::SnapToInt() { _posIndex = CommonReel::SnapToInt(_posIndex); }

void ReelSymbol::SetSprite(std::shared_ptr<engine::Sprite> sprite, int /*index*/, int /*id*/) {
  if (engine::Image* picture = image.get()) picture->sprite = std::move(sprite);
}

void ReelSymbol::MoveDown(float deltaOffset, float bottom, const base::Callback<void(ReelSymbol&)>& onOutBottom) {
  _posIndex -= deltaOffset;
  if (_posIndex < bottom) onOutBottom(*this);
}

void ReelSymbol::MoveUp(float deltaOffset, float top, const base::Callback<void(ReelSymbol&)>& onOutTop) {
  _posIndex += deltaOffset;
  if (_posIndex > top) onOutTop(*this);
}

}  // namespace shell
