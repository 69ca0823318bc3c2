// A line of text that the player types into: a click focuses it, and while focused it takes what the keyboard types
// (a submit ends the edit). It shows its text in its text component, or its placeholder while the text is empty.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text/text.h"

namespace engine {

class InputField final : public Selectable, public PointerClickHandler {
 public:
  const std::string& text() const { return _text; }
  // Listeners hear a change, and only a change.
  void SetText(std::string text);

  bool isFocused() const { return _focused; }
  void ActivateInputField() { _focused = isRunning() && IsInteractable(); }
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;

  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  int characterLimit = 0;  // Characters; 0 for none.
  base::Event<const std::string&> onValueChanged;
  base::Event<const std::string&> onEndEdit;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show() const;

  std::string _text;
  bool _focused = false;
};

}  // namespace engine
