/*
 * Answers pointer queries from either the platform's pointer or the gamepad's virtual one, and
 * runs the life of the component behind the latter. Enabling registers an instance in shared
 * state, and disabling or destroying it takes it out; with none registered, the static queries
 * read the platform's pointer. Sampling runs at most once a frame and ends by publishing the
 * button changes it gathered. Loss of focus, a pause, a shutdown or a lost device cancels what was
 * held and publishes at once, without waiting for the next sample.
 */
#include "shell/ui/device_input.h"

#include <algorithm>
#include <utility>

#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "engine/system/time.h"
#include "shell/ui/gamepad_pointer_ui_adapter.h"

namespace shell {
namespace {

using engine::Slot;
using engine::Time;
using engine::Vector2;

// A plain reader rather than the registered instance: the overrides of `DeviceInput` call the
// static queries, so asking the instance from there would recurse without end.
const engine::PointerInput& Device() {
  static const engine::PointerInput device;
  return device;
}

}  // namespace

DeviceInput::Statics& DeviceInput::State() { return Slot<Statics>(); }

DeviceInput::DeviceInput() = default;

DeviceInput::~DeviceInput() {
  if (State().instance == this) State().instance = nullptr;
}

DeviceInput* DeviceInput::instance() { return State().instance; }

void DeviceInput::Initialize(engine::SceneObject* eventSystemObject) {
  if (!eventSystemObject) return;
  if (auto* input = eventSystemObject->GetComponent<DeviceInput>()) {
    input->SetEnabled(true);
  } else {
    eventSystemObject->AddComponent<DeviceInput>();
  }
}

// The order matters: the cancellations go out while subscribers are still attached, and only then
// is the event cleared.
void DeviceInput::Shutdown() {
  DeviceInput* input = State().instance;
  if (!input) return;
  input->StopEverything();
  input->ButtonChanged.Clear();
  input->SetEnabled(false);
}

bool DeviceInput::UseVirtualPointer() { return State().instance && State().instance->IsControlling; }

// Compares frame numbers, so the mark lapses by itself when the next frame begins.
bool DeviceInput::IsCancelledFrame() { return State().cancelledFrame == Time::frameCount(); }

Vector2 DeviceInput::PointerPosition() {
  return UseVirtualPointer() ? State().instance->Position : Device().mousePosition();
}

bool DeviceInput::PointerDownThisFrame() {
  // Tested before the pointer is chosen: a cancellation has already cleared `IsControlling`, so
  // the mouse's own button would otherwise show through in the same frame.
  if (IsCancelledFrame()) return false;
  return UseVirtualPointer() ? State().instance->PressedThisFrame : Device().GetMouseButtonDown(0);
}

bool DeviceInput::PointerPressed() {
  if (IsCancelledFrame()) return false;
  return UseVirtualPointer() ? State().instance->IsPressed : Device().GetMouseButton(0);
}

bool DeviceInput::PointerUpThisFrame() {
  if (IsCancelledFrame()) return false;
  return UseVirtualPointer() ? State().instance->ReleasedThisFrame : Device().GetMouseButtonUp(0);
}

bool DeviceInput::PointerCancelledThisFrame() { return IsCancelledFrame(); }

bool DeviceInput::mousePresent() const { return IsControlling || PointerInput::mousePresent(); }

Vector2 DeviceInput::mousePosition() const { return PointerPosition(); }

Vector2 DeviceInput::mouseScrollDelta() const {
  return IsControlling ? Vector2(0, 0) : PointerInput::mouseScrollDelta();
}

int DeviceInput::touchCount() const { return IsControlling ? 0 : PointerInput::touchCount(); }

// The virtual pointer has only button 0; other buttons read as idle while it is in use.
bool DeviceInput::GetMouseButton(int button) const {
  if (button == 0) return PointerPressed();
  return !IsCancelledFrame() && !IsControlling && PointerInput::GetMouseButton(button);
}

bool DeviceInput::GetMouseButtonDown(int button) const {
  if (button == 0) return PointerDownThisFrame();
  return !IsCancelledFrame() && !IsControlling && PointerInput::GetMouseButtonDown(button);
}

bool DeviceInput::GetMouseButtonUp(int button) const {
  if (button == 0) return PointerUpThisFrame();
  return !IsCancelledFrame() && !IsControlling && PointerInput::GetMouseButtonUp(button);
}

void DeviceInput::OnEnable() {
  Statics& state = State();
  // A second component switches itself off while the registered one runs; a registered one that is
  // no longer running is replaced.
  if (state.instance && state.instance != this && state.instance->isRunning()) {
    engine::Log::Error("DeviceInput: missing legacy EventSystem/module or inputOverride conflict.");
    SetEnabled(false);
    return;
  }
  if (!_uiAdapter) _uiAdapter = std::make_unique<GamepadPointerUIAdapter>(*this);
  std::string error;
  if (!_uiAdapter->TryBind(error)) {
    engine::Log::Error("DeviceInput: " + error);
    SetEnabled(false);
    return;
  }
  // Takes the mouse's present place as the baseline, so that the first sample doesn't mistake it
  // for movement and refuse the gamepad.
  _lastMousePosition = Device().mousePosition();
  _keyboard = nullptr;
  const engine::Screen& screen = Slot<engine::Screen>();
  Position = {screen.width / 2.0F, screen.height / 2.0F};
  _sampledFrame = -1;
  state.instance = this;
  _deviceListener = Slot<engine::InputDevices>().deviceChanged.Add(
      [this](engine::InputDevice& device, engine::DeviceChange change) { OnDeviceChange(device, change); });
}

void DeviceInput::OnDisable() {
  // The listener is null when `OnEnable` gave up early, so it is tested before it is removed.
  if (_deviceListener) Slot<engine::InputDevices>().deviceChanged.Remove(std::exchange(_deviceListener, nullptr));
  StopEverything();
  if (State().instance == this) State().instance = nullptr;
}

void DeviceInput::OnDestroy() {
  ButtonChanged.Clear();
  _uiAdapter.reset();
}

void DeviceInput::OnFocus(bool focused) {
  _focused = focused;
  if (!focused) StopEverything();
}

void DeviceInput::OnPause(bool paused) {
  _paused = paused;
  if (paused) StopEverything();
}

void DeviceInput::StopEverything() {
  StopControlling(true);
  CancelButtons();
  PublishChanges();
}

void DeviceInput::OnDeviceChange(engine::InputDevice& device, engine::DeviceChange change) {
  using engine::DeviceChange;
  // Only changes that take a device away or reset its state matter here; held buttons then end in
  // "Cancel", not "Up".
  if (change != DeviceChange::Removed && change != DeviceChange::Disconnected && change != DeviceChange::Disabled &&
      change != DeviceChange::SoftReset && change != DeviceChange::HardReset) {
    return;
  }
  if (&device == _keyboard) {
    CancelHeld(_keyboardHeld, "Keyboard");
    _keyboard = nullptr;
  }
  if (&device == _gamepad) {
    StopControlling(true);
    _gamepad = nullptr;
  }
  PublishChanges();
}

void DeviceInput::Update() { Sample(); }

void DeviceInput::Sample() {
  // A second pass in one frame would wipe the pressed and released flags before their readers had
  // seen them.
  if (!isRunning() || _sampledFrame == Time::frameCount()) return;
  _sampledFrame = Time::frameCount();
  PressedThisFrame = false;
  ReleasedThisFrame = false;
  // Changes recorded before a failure are already reflected in the held sets, so they are
  // published even then; otherwise subscribers would miss them for good.
  try {
    SampleInput();
  } catch (...) {
    PublishChanges();
    throw;
  }
  PublishChanges();
}

}  // namespace shell
