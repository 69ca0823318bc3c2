// Lets the game be played with a keyboard or a gamepad. Once a frame it samples them and hands every button change
// to scripts as (device, control, phase): "Keyboard" or "Gamepad", the control's name, "Down", "Up" or "Cancel".
// While a gamepad is in use its left stick and South button drive a virtual pointer, which it feeds to the pointer
// module beside it in place of the mouse; any mouse, touch or scroll activity gives the pointer back at once.
// It sits on the event system's object. Main thread only.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/input/input_devices.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/component.h"

namespace shell {

class GamepadPointerUIAdapter;

class DeviceInput final : public engine::Component, public engine::PointerInput {
 public:
  struct ButtonChange {
    std::string Device;
    std::string Control;
    std::string Phase;
  };

  static constexpr engine::Gamepad::Button GamepadButtons[] = {
      engine::Gamepad::South,        engine::Gamepad::East,          engine::Gamepad::West,
      engine::Gamepad::North,        engine::Gamepad::Start,         engine::Gamepad::Select,
      engine::Gamepad::LeftShoulder, engine::Gamepad::RightShoulder, engine::Gamepad::LeftTrigger,
      engine::Gamepad::RightTrigger, engine::Gamepad::LeftStick,     engine::Gamepad::RightStick,
      engine::Gamepad::DpadUp,       engine::Gamepad::DpadDown,      engine::Gamepad::DpadLeft,
      engine::Gamepad::DpadRight};

  DeviceInput();
  ~DeviceInput() override;

  static void Initialize(engine::SceneObject* eventSystemObject);
  static void Shutdown();
  static DeviceInput* instance();

  static engine::Vector2 PointerPosition();
  static bool PointerDownThisFrame();
  static bool PointerPressed();
  static bool PointerUpThisFrame();
  static bool PointerCancelledThisFrame();

  bool mousePresent() const override;
  engine::Vector2 mousePosition() const override;
  engine::Vector2 mouseScrollDelta() const override;
  int touchCount() const override;
  bool GetMouseButton(int button) const override;
  bool GetMouseButtonDown(int button) const override;
  bool GetMouseButtonUp(int button) const override;

  base::Event<std::string, std::string, std::string> ButtonChanged;  // Device, control, phase.

  bool IsControlling = false;
  engine::Vector2 Position{0, 0};  // Screen pixels, as the mouse's.
  bool IsPressed = false;
  bool PressedThisFrame = false;
  bool ReleasedThisFrame = false;

 private:
  using Held = std::set<std::string>;

  // Which instance feeds the pointer, and the frame in which its press was last cut off.
  struct Statics {
    DeviceInput* instance = nullptr;
    int cancelledFrame = -1;
  };
  static Statics& State();

  static bool UseVirtualPointer();
  static bool IsCancelledFrame();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void Update() override;

  void Sample();
  void SampleInput();
  void SampleKeyboard();
  bool MouseActivity();
  void SampleGamepadButtons();
  static bool HasActivity(engine::Gamepad& gamepad);
  void TrackButton(Held& held, const char* device, const std::string& name, const engine::ButtonControl& control);
  void CancelHeld(Held& held, const char* device);
  void CancelButtons();
  void StopControlling(bool cancelled);
  void PublishChanges();
  void OnDeviceChange(engine::InputDevice& device, engine::DeviceChange change);
  void StopEverything();

  std::vector<ButtonChange> _changes;
  Held _keyboardHeld;
  Held _gamepadHeld;
  engine::Keyboard* _keyboard = nullptr;
  std::unique_ptr<GamepadPointerUIAdapter> _uiAdapter;
  engine::Gamepad* _gamepad = nullptr;
  engine::Vector2 _lastMousePosition{0, 0};
  bool _focused = true;
  bool _paused = false;
  int _sampledFrame = -1;
  base::Event<engine::InputDevice&, engine::DeviceChange>::Listener _deviceListener;
};

}  // namespace shell
