// The keyboard and the gamepads that the device reports, and the news of one being plugged in, pulled out or reset.
// Buttons go by name: keys as "a", "digit1", "space", "escape", "leftArrow"; a gamepad's as its control names
// ("buttonSouth", "start", "dpad/up", ...). It is a slot; main thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/geometry.h"

namespace engine {

enum class DeviceChange {
  Added,
  Removed,
  Disconnected,
  Reconnected,
  Enabled,
  Disabled,
  UsageChanged,
  ConfigurationChanged,
  SoftReset,
  HardReset,
  Destroyed
};

// One button: held or not, and the frames in which it last went down and up.
class ButtonControl {
 public:
  // A press and a release within one frame count as both.
  void Set(bool pressed);
  void Reset() { *this = {}; }

  bool isPressed() const { return _held; }
  bool wasPressedThisFrame() const;
  bool wasReleasedThisFrame() const;

 private:
  bool _held = false;
  int _downFrame = -1;
  int _upFrame = -1;
};

class InputDevice {
 public:
  virtual ~InputDevice() = default;

  bool added = true;  // Plugged in; false once removed.
  bool enabled = true;
};

class Keyboard final : public InputDevice {
 public:
  Keyboard();

  // Null for a name that is no key.
  ButtonControl* Key(const std::string& name);
  // Every key, in a fixed order.
  const std::vector<std::pair<std::string, ButtonControl>>& allKeys() const { return _keys; }

 private:
  std::vector<std::pair<std::string, ButtonControl>> _keys;
};

class Gamepad final : public InputDevice {
 public:
  enum Button {
    South,
    East,
    West,
    North,
    Start,
    Select,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    kButtons
  };

  // The button code's own name, "South" or "DpadUp", and its control's name, "buttonSouth" or "dpad/up".
  static const char* CodeName(Button button);
  static std::string ControlName(Button button);
  // kButtons for a name that is neither.
  static Button FromName(const std::string& name);

  ButtonControl& button(Button code) { return _buttons[code]; }
  // Each axis in -1..1; x to the right, y up.
  Vector2 leftStick{0, 0};

 private:
  std::array<ButtonControl, kButtons> _buttons;
};

class InputDevices {
 public:
  // Null without a keyboard.
  Keyboard* keyboard() const { return _keyboard.get(); }
  // Plugs one in when there is none.
  Keyboard& EnsureKeyboard();
  void RemoveKeyboard();

  // In the order they were plugged in.
  std::vector<Gamepad*> gamepads() const;
  Gamepad& AddGamepad();
  // The first gamepad, plugged in when there is none.
  Gamepad& EnsureGamepad();
  void Remove(Gamepad& gamepad);

  void Report(InputDevice& device, DeviceChange change) { deviceChanged.Raise(device, change); }

  base::Event<InputDevice&, DeviceChange> deviceChanged;

 private:
  std::unique_ptr<Keyboard> _keyboard = std::make_unique<Keyboard>();
  std::vector<std::unique_ptr<Gamepad>> _gamepads;
  // A removed device stays alive for the frame's listeners that still hold it.
  std::vector<std::unique_ptr<InputDevice>> _removed;
};

}  // namespace engine
