// Binds a `DeviceInput` to the pointer module beside it: installs it as the module's input source while a gamepad
// drives the pointer and gives the source back afterwards, shows the cursor, and cuts off a press that the gamepad
// loses so that nothing stays pressed or dragged.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"

namespace shell {

class DeviceInput;

class GamepadPointerUIAdapter {
 public:
  static constexpr const char* CursorPrefabPath = "GamepadCursor/GamepadCursor";

  explicit GamepadPointerUIAdapter(DeviceInput& input) : _input(input) {}
  ~GamepadPointerUIAdapter() { Dispose(); }

  bool TryBind(std::string& error);
  bool IsModuleActive() const;
  bool TryTakeover();
  // Pixels, as the pointer's position.
  void SetPosition(float x, float y);
  void Stop();
  void Dispose();
  void ShowCursor();
  void CancelPointer();

 private:
  DeviceInput& _input;
  engine::Handle<engine::PointerInputModule> _module;
  engine::Handle<engine::EventSystem> _eventSystem;
  engine::PointerInput* _previousOverride = nullptr;
  bool _previousNavigation = true;
  std::map<int, std::shared_ptr<engine::PointerEventData>>* _pointerData = nullptr;
  engine::Handle<engine::Transform> _cursor;
  engine::Handle<engine::SceneObject> _cursorCanvas;
};

}  // namespace shell
