/*
 * Keeps button state and the set of plugged-in devices. A button stores the frame of its last
 * change, and the per-frame questions compare that with the current frame, so nothing has to be
 * cleared between frames. Plugging in or removing a device first updates the lists and then raises
 * deviceChanged, so listeners already see the new state.
 */
#include "engine/input/input_devices.h"

#include <algorithm>

#include "engine/system/time.h"

namespace engine {
namespace {

// Indexed by Gamepad::Button, so the order must match that enum; kControlNames follows the same
// order but ends before the d-pad.
constexpr const char* kCodeNames[] = {
    "South",       "East",         "West",      "North",      "Start",  "Select",   "LeftShoulder", "RightShoulder",
    "LeftTrigger", "RightTrigger", "LeftStick", "RightStick", "DpadUp", "DpadDown", "DpadLeft",     "DpadRight"};
constexpr const char* kControlNames[] = {"buttonSouth", "buttonEast",   "buttonWest",     "buttonNorth",
                                         "start",       "select",       "leftShoulder",   "rightShoulder",
                                         "leftTrigger", "rightTrigger", "leftStickPress", "rightStickPress"};

std::vector<std::string> KeyNames() {
  std::vector<std::string> names = {"space",       "enter",        "tab",    "backquote", "quote",
                                    "semicolon",   "comma",        "period", "slash",     "backslash",
                                    "leftBracket", "rightBracket", "minus",  "equals"};
  for (char letter = 'a'; letter <= 'z'; ++letter) names.emplace_back(1, letter);
  for (char digit = '0'; digit <= '9'; ++digit) names.push_back(std::string("digit") + digit);
  for (const char* name :
       {"leftShift", "rightShift",  "leftAlt",     "rightAlt",   "leftCtrl",   "rightCtrl", "leftMeta",
        "rightMeta", "contextMenu", "escape",      "leftArrow",  "rightArrow", "upArrow",   "downArrow",
        "backspace", "pageDown",    "pageUp",      "home",       "end",        "insert",    "delete",
        "capsLock",  "numLock",     "printScreen", "scrollLock", "pause"}) {
    names.emplace_back(name);
  }
  for (int f = 1; f <= 12; ++f) names.push_back("f" + std::to_string(f));
  return names;
}

}  // namespace

void ButtonControl::Set(bool pressed) {
  // A repeated report of the same state must not move the frame, or a held button would count as
  // pressed again.
  if (_held == pressed) return;
  _held = pressed;
  (pressed ? _downFrame : _upFrame) = Time::frameCount();
}

// Set(true) in frame 7 makes this true for the rest of frame 7 and false from frame 8, even while
// the button is still held.
bool ButtonControl::wasPressedThisFrame() const { return _downFrame == Time::frameCount(); }

bool ButtonControl::wasReleasedThisFrame() const { return _upFrame == Time::frameCount(); }

Keyboard::Keyboard() {
  // The list is filled once and does not grow afterwards, so pointers from Key() hold as long as
  // the keyboard lives.
  for (std::string& name : KeyNames()) _keys.emplace_back(std::move(name), ButtonControl());
}

ButtonControl* Keyboard::Key(const std::string& name) {
  const auto found = std::find_if(_keys.begin(), _keys.end(), [&](const auto& key) { return key.first == name; });
  return found == _keys.end() ? nullptr : &found->second;
}

const char* Gamepad::CodeName(Button button) { return button < kButtons ? kCodeNames[button] : ""; }

std::string Gamepad::ControlName(Button button) {
  const std::string code = CodeName(button);
  // The d-pad's controls sit under "dpad/": "DpadUp" becomes "dpad/up".
  if (code.starts_with("Dpad")) {
    return "dpad/" + std::string(1, static_cast<char>(std::tolower(code[4]))) + code.substr(5);
  }
  // D-pad codes 12 to 15 have returned above; kControlNames has entries just for 0 to 11. kButtons
  // itself gives an empty name.
  return button < kButtons ? kControlNames[button] : "";
}

Gamepad::Button Gamepad::FromName(const std::string& name) {
  // Both spellings lead to the same code: "DpadUp" and "dpad/up" each give 12. Matching is
  // case-sensitive.
  for (int code = 0; code < kButtons; ++code) {
    const auto button = static_cast<Button>(code);
    if (name == CodeName(button) || name == ControlName(button)) return button;
  }
  return kButtons;
}

Keyboard& InputDevices::EnsureKeyboard() {
  if (!_keyboard) {
    _keyboard = std::make_unique<Keyboard>();
    Report(*_keyboard, DeviceChange::Added);
  }
  return *_keyboard;
}

void InputDevices::RemoveKeyboard() {
  if (!_keyboard) return;
  _keyboard->added = false;
  // Ownership moves before the report, so keyboard() is already null for listeners while the
  // reference they receive stays valid.
  _removed.push_back(std::move(_keyboard));
  Report(*_removed.back(), DeviceChange::Removed);
}

std::vector<Gamepad*> InputDevices::gamepads() const {
  std::vector<Gamepad*> all;
  all.reserve(_gamepads.size());
  for (const auto& gamepad : _gamepads) all.push_back(gamepad.get());
  return all;
}

Gamepad& InputDevices::AddGamepad() {
  // Each gamepad has its own allocation, so this reference survives growth of the vector.
  Gamepad& gamepad = *_gamepads.emplace_back(std::make_unique<Gamepad>());
  Report(gamepad, DeviceChange::Added);
  return gamepad;
}

Gamepad& InputDevices::EnsureGamepad() { return _gamepads.empty() ? AddGamepad() : *_gamepads.front(); }

void InputDevices::Remove(Gamepad& gamepad) {
  const auto found =
      std::find_if(_gamepads.begin(), _gamepads.end(), [&](const auto& g) { return g.get() == &gamepad; });
  if (found == _gamepads.end()) return;
  gamepad.added = false;
  // The object itself stays where it is, so `gamepad` is still good for the report after the
  // emptied entry is erased.
  _removed.push_back(std::move(*found));
  _gamepads.erase(found);
  Report(gamepad, DeviceChange::Removed);
}

}  // namespace engine
