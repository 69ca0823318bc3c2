// Hands the desktop's keyboard and game controllers, as SDL reports them, to the engine's input devices: keys and
// buttons by name, the left stick, and controllers being plugged in and pulled out. Main thread only.
#pragma once

#include <map>

#include <SDL2/SDL.h>

#include "engine/input/input_devices.h"

namespace engine::render {

class SdlInput {
 public:
  // Without the controller subsystem the keyboard still works.
  SdlInput();
  SdlInput(const SdlInput&) = delete;
  ~SdlInput();

  // False for an event that is none of these.
  bool Handle(const SDL_Event& event);

 private:
  void Open(int joystickIndex);
  void Close(SDL_JoystickID id);

  struct Controller {
    SDL_GameController* handle;
    Gamepad* gamepad;
  };

  bool _controllers = false;
  std::map<SDL_JoystickID, Controller> _open;
};

}  // namespace engine::render
