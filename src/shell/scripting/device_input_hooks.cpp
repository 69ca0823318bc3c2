/*
 * Fills two hooks of the Lua host, one that shuts device input down and one that reports Escape,
 * which reads as not pressed while there is no keyboard.
 */
#include "shell/scripting/device_input_hooks.h"

#include "engine/input/input_devices.h"
#include "shell/scripting/lua_manager.h"
#include "shell/ui/device_input.h"

namespace shell {

void ConnectDeviceInput() {
  LuaManager::InputHooks& hooks = LuaManager::inputHooks();
  hooks.shutdownInput = [] { DeviceInput::Shutdown(); };
  hooks.escapeWentDown = [] {
    engine::Keyboard* keyboard = engine::Slot<engine::InputDevices>().keyboard();
    const engine::ButtonControl* escape = keyboard ? keyboard->Key("escape") : nullptr;
    return escape && escape->wasPressedThisFrame();
  };
}

}  // namespace shell
