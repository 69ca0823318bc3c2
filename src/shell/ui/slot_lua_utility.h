// Small moves of the slot board that scripts make often.
#pragma once

#include "engine/scene/transform.h"

namespace shell {

struct SlotLuaUtility {
  // Adds `y` to the rectangle's local y position.
  static void TransformLocalPositionY(engine::Transform& trans, float y) {
    engine::Vector3 position = trans.localPosition();
    position.y += y;
    trans.SetLocalPosition(position);
  }
};

}  // namespace shell
