// A control that the pointer can press. It shows its state (normal, highlighted under the pointer, pressed,
// disabled) on its target graphic by a colour tint that fades over `colors.fadeDuration`, or by swapping sprites.
// It is interactable while its own flag and every transparency group above it allow it.
#pragma once

#include <memory>

#include "base/event.h"
#include "engine/render/sprite.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
  bool operator==(const ColorBlock&) const = default;

  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96F, 0.96F, 0.96F, 1};
  Color pressedColor{0.784F, 0.784F, 0.784F, 1};
  Color disabledColor{0.784F, 0.784F, 0.784F, 0.5F};
  float colorMultiplier = 1;
  float fadeDuration = 0.1F;  // Unscaled seconds.
};

struct SpriteState {
  bool operator==(const SpriteState&) const = default;

  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  bool IsInteractable() const;
  SelectionState currentState() const;

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Handle<Graphic> targetGraphic;  // The object's own graphic when none is given.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Graphic* Target() const;
  void ShowState(bool instant);

  bool _hovered = false;
  bool _pressed = false;
  std::optional<SelectionState> _shown;
  std::shared_ptr<Sprite> _normalSprite;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  // What a click with the left button does, while the button is interactable.
  void OnPointerClick(PointerEventData& data) override;

  // Clicks it from code.
  void Press();

  base::Event<> onClick;
};

}  // namespace engine
