/*
 * Turns one frame of keyboard, mouse and gamepad state into the virtual pointer's state and a
 * queue of button changes. The keyboard is read first, whichever pointer is in use; mouse activity
 * then ends gamepad control, and only without it may a gamepad take over or move the pointer. The
 * held sets remember which "Down" records were queued, so that a later "Up" or "Cancel" is queued
 * only for those. The queue is handed to subscribers by a separate step, after sampling.
 */
#include <algorithm>
#include <utility>

#include "engine/input/mouse.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "engine/system/time.h"
#include "shell/ui/device_input.h"
#include "shell/ui/gamepad_pointer_ui_adapter.h"

namespace shell {

using engine::Gamepad;
using engine::Slot;
using engine::Time;
using engine::Vector2;

void DeviceInput::SampleInput() {
  if (!_focused || _paused || !_uiAdapter || !_uiAdapter->IsModuleActive()) {
    StopControlling(true);
    CancelButtons();
    return;
  }
  SampleKeyboard();
  // In a frame already marked as cancelled the pointer queries answer false, so a gamepad press
  // taken now would go unnoticed. Control can start again in the next frame.
  if (IsCancelledFrame()) return;
  if (MouseActivity()) {
    // A virtual press that the mouse cuts off is a cancellation.
    StopControlling(IsPressed);
    return;
  }

  engine::InputDevices& devices = Slot<engine::InputDevices>();
  if (_gamepad) {
    const std::vector<Gamepad*> all = devices.gamepads();
    if (!_gamepad->added || !_gamepad->enabled || std::find(all.begin(), all.end(), _gamepad) == all.end()) {
      StopControlling(true);
      _gamepad = nullptr;
      return;
    }
  } else {
    // The first enabled gamepad to show activity is chosen. It stays chosen when the mouse takes
    // the pointer back, and another is looked for only once this one is gone.
    for (Gamepad* gamepad : devices.gamepads()) {
      if (gamepad->enabled && HasActivity(*gamepad)) {
        _gamepad = gamepad;
        break;
      }
    }
    if (!_gamepad) return;
  }

  if (!IsControlling) {
    if (!HasActivity(*_gamepad)) return;
    if (!_uiAdapter->TryTakeover()) {
      engine::Log::Error("DeviceInput: inputOverride changed; adapter disabled.");
      SetEnabled(false);
      return;
    }
    IsControlling = true;
  }

  // A full deflection crosses the shorter side of the screen in one second, whatever the frame rate or time scale.
  const engine::Screen& screen = Slot<engine::Screen>();
  const float reach = static_cast<float>(std::min(screen.width, screen.height));
  // On a 1920 by 1080 screen, a stick pushed halfway for a 0.02 second frame moves the pointer 0.5
  // * 0.02 * 1080 = 10.8 pixels.
  Vector2 position = Position + _gamepad->leftStick * (Time::unscaledDeltaTime() * reach);
  // A width of 1920 allows 0 to 1919. The inner `max` keeps the upper bound from falling below 0
  // on a screen without size, for which `std::clamp` is undefined.
  position.x = std::clamp(position.x, 0.0F, static_cast<float>(std::max(screen.width - 1, 0)));
  position.y = std::clamp(position.y, 0.0F, static_cast<float>(std::max(screen.height - 1, 0)));
  Position = position;
  _uiAdapter->SetPosition(position.x, position.y);

  const engine::ButtonControl& south = _gamepad->button(Gamepad::South);
  // The press is handled before the release, so a tap that starts and ends within one frame sets
  // both flags and leaves `IsPressed` false.
  if (south.wasPressedThisFrame() && !IsPressed) {
    IsPressed = true;
    PressedThisFrame = true;
  }
  if (IsPressed && !south.isPressed()) {
    ReleasedThisFrame = true;
    IsPressed = false;
  }
  SampleGamepadButtons();
}

// Reads the base class's queries, because the overrides would return the virtual pointer's own
// position. Movement counts above one pixel: (1, 0) gives 1 and is ignored, (1, 1) gives 2 and
// counts. The baseline moves on with each call, so a drift of a pixel a frame doesn't add up.
bool DeviceInput::MouseActivity() {
  const engine::Mouse& mouse = Slot<engine::Mouse>();
  const Vector2 position = PointerInput::mousePosition();
  bool active = PointerInput::touchCount() > 0;
  for (int button = 0; button < 3 && !active; ++button) {
    active = mouse.IsHeld(button) || mouse.WentDown(button) || mouse.WentUp(button);
  }
  const Vector2 moved = position - _lastMousePosition;
  active = active || moved.x * moved.x + moved.y * moved.y > 1;
  if (!active) {
    const Vector2 scroll = PointerInput::mouseScrollDelta();
    active = scroll.x * scroll.x + scroll.y * scroll.y > 0;
  }
  _lastMousePosition = position;
  return active;
}

// A button counts only in the frame it goes down, so one that is merely held doesn't take the
// pointer from the mouse.
bool DeviceInput::HasActivity(Gamepad& gamepad) {
  const Vector2 stick = gamepad.leftStick;
  if (stick.x * stick.x + stick.y * stick.y > 0) return true;
  return std::any_of(std::begin(GamepadButtons), std::end(GamepadButtons),
                     [&](Gamepad::Button code) { return gamepad.button(code).wasPressedThisFrame(); });
}

void DeviceInput::SampleKeyboard() {
  engine::Keyboard* current = Slot<engine::InputDevices>().keyboard();
  // A keyboard that was replaced, removed or disabled has its held keys cancelled first; a usable
  // new one is adopted and read in the same call.
  if (!current || current != _keyboard || !current->added || !current->enabled) {
    CancelHeld(_keyboardHeld, "Keyboard");
    _keyboard = current && current->added && current->enabled ? current : nullptr;
  }
  if (!_keyboard) return;
  for (const auto& [name, control] : _keyboard->allKeys()) TrackButton(_keyboardHeld, "Keyboard", name, control);
}

void DeviceInput::SampleGamepadButtons() {
  for (Gamepad::Button code : GamepadButtons) {
    TrackButton(_gamepadHeld, "Gamepad", Gamepad::ControlName(code), _gamepad->button(code));
  }
}

void DeviceInput::TrackButton(Held& held, const char* device, const std::string& name,
                              const engine::ButtonControl& control) {
  // A button that was already down when tracking began gives no "Down", and so its release gives
  // no "Up" either.
  if (!control.isPressed()) {
    if (held.erase(name) > 0) _changes.push_back({device, name, "Up"});
  } else if (control.wasPressedThisFrame() && held.insert(name).second) {
    _changes.push_back({device, name, "Down"});
  }
}

void DeviceInput::CancelHeld(Held& held, const char* device) {
  for (const std::string& name : held) _changes.push_back({device, name, "Cancel"});
  held.clear();
}

void DeviceInput::CancelButtons() {
  CancelHeld(_keyboardHeld, "Keyboard");
  CancelHeld(_gamepadHeld, "Gamepad");
  _keyboard = nullptr;
}

// Buttons are cancelled even when the gamepad doesn't hold the pointer, but the frame is marked
// only when control really ends here. Without `cancelled`, the mouse can be read in this same
// frame.
void DeviceInput::StopControlling(bool cancelled) {
  CancelHeld(_gamepadHeld, "Gamepad");
  if (!IsControlling) return;
  IsControlling = false;
  ReleasedThisFrame = false;
  IsPressed = false;
  PressedThisFrame = false;
  // Every pointer query answers false for the rest of this frame.
  if (cancelled) State().cancelledFrame = Time::frameCount();
  if (_uiAdapter) _uiAdapter->Stop();
}

void DeviceInput::PublishChanges() {
  if (_changes.empty()) return;
  // What subscribers raise while they are called waits for the next publication.
  const std::vector<ButtonChange> changes = std::exchange(_changes, {});
  // A subscriber that fails is logged; the others, and the records after it, still arrive, so that no "Up" is lost.
  const auto failed = [](const std::exception& error) { engine::Log::Exception(error); };
  for (const ButtonChange& change : changes) {
    ButtonChanged.RaiseEach(failed, change.Device, change.Control, change.Phase);
  }
}

}  // namespace shell
