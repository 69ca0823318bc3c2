/*
 * Edits a line of text from what was typed since it last looked. While focused, each update
 * applies erasures and new characters through the same setter that code uses, so repair, the limit
 * and change events work alike for both. Losing focus, by submit or by disabling, ends the edit.
 */
#include "engine/ui/input_field.h"

#include "base/utf8.h"
#include "engine/input/text_entry.h"
#include "engine/scene/scene_object.h"
#include "engine/system/slots.h"

namespace engine {
namespace {

// The first `limit` characters.
std::string Limited(std::string_view text, int limit) {
  if (limit <= 0) return std::string(text);
  std::string kept;
  for (int count = 0; count < limit && !text.empty(); ++count) base::AppendUtf8(kept, base::TakeCodePoint(text));
  return kept;
}

}  // namespace

void InputField::SetText(std::string text) {
  // Repaired before it is cut, as the limit counts code points. Typing into a full field yields
  // the same text and raises nothing.
  text = Limited(base::RepairUtf8(text), characterLimit);
  if (text == _text) return;
  _text = std::move(text);
  Show();
  onValueChanged.Raise(_text);
}

void InputField::DeactivateInputField() {
  // Focus is dropped before the event, so a listener calling back here cannot raise it twice.
  if (!std::exchange(_focused, false)) return;
  onEndEdit.Raise(_text);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!_focused) return;
  const TextEntry::Typed& typed = Slot<TextEntry>().typed();
  if (typed.erased > 0 || !typed.text.empty()) {
    std::string edited = _text;
    for (int count = 0; count < typed.erased; ++count) base::EraseLastCharacter(edited);
    SetText(edited + typed.text);
  }
  if (typed.submitted) DeactivateInputField();
}

void InputField::Show() const {
  if (textComponent) textComponent->text = _text;
  if (placeholder) placeholder->SetEnabled(_text.empty());
}

}  // namespace engine
