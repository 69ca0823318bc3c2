// Shrinks a text's object, x and y alike, when its rectangle grows wider than `maxWidth` less the letter spacing that
// the text's characters are allowed, and gives the object its first scale back once it fits again. It looks after
// each frame's updates, and only at a width that moved by a unit or more.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"

namespace shell {

class UITextAdjustSize final : public engine::Component {
 public:
  float maxWidth = 0;  // Units.
  float spacing = 0;   // Allowed between each two characters.
  engine::Handle<engine::Transform> m_rectTrans;
  engine::Handle<engine::Text> m_text;
  engine::Vector3 m_initScale{1, 1, 1};
  float ratio = 1;
  float m_width = 0;
  float test_maxWidth = 0;

 private:
  void OnCreate() override;
  void LateUpdate() override;
};

}  // namespace shell
