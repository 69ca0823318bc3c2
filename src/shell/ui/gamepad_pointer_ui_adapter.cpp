/*
 * Lends the pointer module the gamepad's input source and takes it back, showing a cursor in the
 * meantime. TryBind finds the module and event system on the input's own object; TryTakeover
 * installs the source, SetPosition moves the cursor, and Stop undoes the takeover. Dispose clears
 * the handles that Stop works through, so Stop has to come first.
 */
#include "shell/ui/gamepad_pointer_ui_adapter.h"

#include <utility>

#include "engine/system/log.h"
#include "engine/ui/events/event_handlers.h"
#include "shell/ui/device_input.h"
#include "shell/ui/gamepad_cursor.h"

namespace shell {

using engine::Log;
using engine::PointerEventData;
using engine::SceneObject;

bool GamepadPointerUIAdapter::TryBind(std::string& error) {
  SceneObject& object = _input.sceneObject();
  auto* module = object.GetComponent<engine::PointerInputModule>();
  auto* eventSystem = object.GetComponent<engine::EventSystem>();
  if (!module || !eventSystem || module->inputOverride()) {
    error = "missing legacy EventSystem/module or inputOverride conflict.";
    return false;
  }
  _module = module;
  _eventSystem = eventSystem;
  _pointerData = &module->pointerData();
  // The check above lets through only a module without an override, so this is null and Stop puts
  // the module back to having none.
  _previousOverride = module->inputOverride();
  return true;
}

bool GamepadPointerUIAdapter::IsModuleActive() const { return _module && _module->isRunning(); }

bool GamepadPointerUIAdapter::TryTakeover() {
  // Fails if another override was installed since TryBind, and also on a second call before Stop,
  // when the override is already this input; the saved navigation flag is thus not overwritten
  // with false.
  if (!_module || _module->inputOverride() != _previousOverride) return false;
  if (_eventSystem) {
    _previousNavigation = _eventSystem->sendNavigationEvents;
    // The stick and the buttons move the pointer, not the selection.
    _eventSystem->sendNavigationEvents = false;
  }
  _module->SetInputOverride(&_input);
  ShowCursor();
  return true;
}

void GamepadPointerUIAdapter::SetPosition(float x, float y) {
  if (_cursor) _cursor->anchoredPosition = {x, y};
}

void GamepadPointerUIAdapter::Stop() {
  CancelPointer();
  if (_module && _module->inputOverride() == &_input) _module->SetInputOverride(_previousOverride);
  if (_eventSystem) _eventSystem->sendNavigationEvents = _previousNavigation;
  if (_cursorCanvas) _cursorCanvas->SetActive(false);
}

void GamepadPointerUIAdapter::Dispose() {
  if (_cursorCanvas) _cursorCanvas->Destroy();
  _cursorCanvas = nullptr;
  _cursor = nullptr;
  _pointerData = nullptr;
  _module = nullptr;
  _eventSystem = nullptr;
}

void GamepadPointerUIAdapter::ShowCursor() {
  if (!_cursorCanvas) {
    SceneObject* cursor = InstantiateBuiltInTemplate(CursorPrefabPath, _input.transform());
    if (!cursor) {
      Log::Error("DeviceInput: missing Resources/GamepadCursor/GamepadCursor.");
      return;
    }
    engine::Transform* rect = cursor->transform().Find("Cursor");
    if (!rect) {
      Log::Error("DeviceInput: GamepadCursor prefab has no Cursor.");
      cursor->Destroy();
      return;
    }
    // Set only once both objects are found, so after a failure the next call tries again.
    _cursorCanvas = cursor;
    _cursor = rect;
  }
  _cursorCanvas->SetActive(true);
}

void GamepadPointerUIAdapter::CancelPointer() {
  // The module may have gone, and its table with it.
  if (!_module || !_pointerData) return;
  const auto found = _pointerData->find(PointerEventData::kLeftButton);
  if (found == _pointerData->end() || !found->second) return;
  PointerEventData& data = *found->second;

  // The targets are read out and the fields cleared before any handler runs, so a handler already
  // finds the pointer without a press or drag.
  SceneObject* pressed = data.pointerPress.get();
  SceneObject* dragged = data.dragging ? data.pointerDrag.get() : nullptr;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  engine::events::Execute<engine::PointerUpHandler>(pressed, data);
  engine::events::Execute<engine::EndDragHandler>(dragged, data);

  // Moved out first, so a handler that changes data.hovered does not disturb the loop.
  const std::vector<engine::Handle<SceneObject>> hovered = std::exchange(data.hovered, {});
  data.pointerEnter = nullptr;
  for (const auto& object : hovered) engine::events::Execute<engine::PointerExitHandler>(object.get(), data);
  data.pointerCurrentRaycast = {};
}

}  // namespace shell
