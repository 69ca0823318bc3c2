/*
 * Works out each new scale from the one found at creation, so repeated shrinking does not
 * compound.
 */
#include "shell/ui/text_adjust_size.h"

#include <cmath>

#include "base/utf8.h"
#include "engine/scene/scene_object.h"

namespace shell {

void UITextAdjustSize::OnCreate() {
  m_rectTrans = transform();
  m_text = sceneObject().GetComponent<engine::Text>();
  m_initScale = transform().localScale;
  test_maxWidth = maxWidth;
}

void UITextAdjustSize::LateUpdate() {
  if (!m_rectTrans || !m_text) return;
  const auto characters = static_cast<float>(base::CountCharacters(m_text->text));
  // Five characters with a spacing of 2 at a first scale of 1 take 8 off a maxWidth of 100; a
  // width of 184 against that 92 halves the scale.
  test_maxWidth = maxWidth - spacing * (characters - 1) * m_initScale.x;
  const float width = m_rectTrans->size().x;
  if (std::abs(m_width - width) < 1) return;
  m_width = width;
  if (width <= test_maxWidth) {
    m_rectTrans->localScale = m_initScale;
    return;
  }
  ratio = test_maxWidth / width;
  m_rectTrans->localScale = {ratio * m_initScale.x, ratio * m_initScale.y, 1};
}

}  // namespace shell
