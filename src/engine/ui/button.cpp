/*
 * Works out a control's state from its hover and press flags and its interactability, and shows it
 * on a graphic as a tint or a sprite. The pointer handlers change one flag and then call
 * ShowState, which records the state in _shown and applies it. LateUpdate compares that record
 * with the current state, so changes that come without a pointer event show too. Button adds the
 * click, which reaches onClick through the same interactability check.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

Color Scaled(Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

}  // namespace

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowInteraction(sceneObject()); }

// Disabled wins over Pressed, and Pressed over Highlighted. The flags outlast a disabled spell: a
// held control whose group refuses interaction shows Disabled, then Pressed again once the group
// allows it.
SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pressed) return SelectionState::Pressed;
  return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _hovered = false;
  ShowState(false);
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _pressed = true;
  ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _pressed = false;
  ShowState(false);
}

void Selectable::OnEnable() {
  // Must come before ShowState, which may replace the image's sprite. A sprite already remembered
  // is kept when the control is enabled again.
  if (auto* image = dynamic_cast<Image*>(Target()); image && !_normalSprite) _normalSprite = image->sprite;
  ShowState(true);
}

void Selectable::OnDisable() {
  _hovered = _pressed = false;
  // Leaves the graphic as it would be without the control.
  if (Graphic* graphic = Target()) graphic->CrossFadeColor({1, 1, 1, 1}, 0);
  if (auto* image = dynamic_cast<Image*>(Target()); image && _normalSprite) image->sprite = _normalSprite;
  _shown.reset();
}

void Selectable::LateUpdate() {
  // Groups and the flag may change at any time.
  if (_shown != currentState()) ShowState(false);
}

Graphic* Selectable::Target() const {
  if (targetGraphic) return targetGraphic.get();
  return sceneObject().GetComponent<Graphic>();
}

void Selectable::ShowState(bool instant) {
  const SelectionState state = currentState();
  _shown = state;
  Graphic* graphic = Target();
  if (!graphic) return;
  if (transition == Transition::ColorTint) {
    // Indexed by the state's number, so the order must match SelectionState: Pressed is 2 and
    // picks pressedColor. The sprite table below follows the same order.
    static constexpr Color ColorBlock::*kColors[] = {&ColorBlock::normalColor, &ColorBlock::highlightedColor,
                                                     &ColorBlock::pressedColor, &ColorBlock::disabledColor};
    graphic->CrossFadeColor(Scaled(colors.*kColors[static_cast<int>(state)], colors.colorMultiplier),
                            instant ? 0 : colors.fadeDuration);
  } else if (auto* image = dynamic_cast<Image*>(graphic); image && transition == Transition::SpriteSwap) {
    const std::shared_ptr<Sprite> swapped[] = {_normalSprite, spriteState.highlightedSprite, spriteState.pressedSprite,
                                               spriteState.disabledSprite};
    const std::shared_ptr<Sprite>& sprite = swapped[static_cast<int>(state)];
    // A state without a sprite of its own shows the normal one.
    image->sprite = sprite ? sprite : _normalSprite;
  }
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerButton::Left) Press();
}

void Button::Press() {
  if (isRunning() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
