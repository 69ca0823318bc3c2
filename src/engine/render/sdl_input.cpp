/*
 * Translates SDL keyboard and controller events into the state of the input devices. `Handle` is
 * the entry: keys are looked up by position in a fixed name table, while controllers come and go
 * through `Open` and `Close`. `_open` ties SDL's instance id of a controller to its open handle
 * and the gamepad it feeds, so button and axis events take effect only between the two.
 */
#include "engine/render/sdl_input.h"

#include <cmath>
#include <string>

#include "engine/system/slots.h"

namespace engine::render {
namespace {

// Null for a key that the keyboard device does not name.
const char* KeyName(SDL_Scancode code) {
  // Built once, on the first call. The map never changes afterwards, which keeps the returned
  // `c_str` pointers valid.
  static const std::map<SDL_Scancode, std::string> names = [] {
    std::map<SDL_Scancode, std::string> all;
    for (int letter = 0; letter < 26; ++letter) {
      // SDL numbers A to Z without gaps, so offset 2 is C and gives "c". Scancodes stand for key
      // positions on a US layout, not for what is printed: the key that types A on a French
      // keyboard reports "q".
      all[static_cast<SDL_Scancode>(SDL_SCANCODE_A + letter)] = std::string(1, static_cast<char>('a' + letter));
    }
    all[SDL_SCANCODE_0] = "digit0";
    for (int digit = 1; digit <= 9; ++digit) {
      // SDL places 0 after 9, so 1 to 9 are counted from `SDL_SCANCODE_1` (digit 3 is that code
      // plus 2) and zero needs its own line.
      all[static_cast<SDL_Scancode>(SDL_SCANCODE_1 + digit - 1)] = "digit" + std::to_string(digit);
    }
    for (int f = 1; f <= 12; ++f) all[static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + f - 1)] = "f" + std::to_string(f);
    const std::pair<SDL_Scancode, const char*> others[] = {{SDL_SCANCODE_SPACE, "space"},
                                                           {SDL_SCANCODE_RETURN, "enter"},
                                                           {SDL_SCANCODE_TAB, "tab"},
                                                           {SDL_SCANCODE_GRAVE, "backquote"},
                                                           {SDL_SCANCODE_APOSTROPHE, "quote"},
                                                           {SDL_SCANCODE_SEMICOLON, "semicolon"},
                                                           {SDL_SCANCODE_COMMA, "comma"},
                                                           {SDL_SCANCODE_PERIOD, "period"},
                                                           {SDL_SCANCODE_SLASH, "slash"},
                                                           {SDL_SCANCODE_BACKSLASH, "backslash"},
                                                           {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
                                                           {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
                                                           {SDL_SCANCODE_MINUS, "minus"},
                                                           {SDL_SCANCODE_EQUALS, "equals"},
                                                           {SDL_SCANCODE_LSHIFT, "leftShift"},
                                                           {SDL_SCANCODE_RSHIFT, "rightShift"},
                                                           {SDL_SCANCODE_LALT, "leftAlt"},
                                                           {SDL_SCANCODE_RALT, "rightAlt"},
                                                           {SDL_SCANCODE_LCTRL, "leftCtrl"},
                                                           {SDL_SCANCODE_RCTRL, "rightCtrl"},
                                                           {SDL_SCANCODE_LGUI, "leftMeta"},
                                                           {SDL_SCANCODE_RGUI, "rightMeta"},
                                                           {SDL_SCANCODE_APPLICATION, "contextMenu"},
                                                           {SDL_SCANCODE_ESCAPE, "escape"},
                                                           {SDL_SCANCODE_LEFT, "leftArrow"},
                                                           {SDL_SCANCODE_RIGHT, "rightArrow"},
                                                           {SDL_SCANCODE_UP, "upArrow"},
                                                           {SDL_SCANCODE_DOWN, "downArrow"},
                                                           {SDL_SCANCODE_BACKSPACE, "backspace"},
                                                           {SDL_SCANCODE_PAGEDOWN, "pageDown"},
                                                           {SDL_SCANCODE_PAGEUP, "pageUp"},
                                                           {SDL_SCANCODE_HOME, "home"},
                                                           {SDL_SCANCODE_END, "end"},
                                                           {SDL_SCANCODE_INSERT, "insert"},
                                                           {SDL_SCANCODE_DELETE, "delete"},
                                                           {SDL_SCANCODE_CAPSLOCK, "capsLock"},
                                                           {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
                                                           {SDL_SCANCODE_PRINTSCREEN, "printScreen"},
                                                           {SDL_SCANCODE_SCROLLLOCK, "scrollLock"},
                                                           {SDL_SCANCODE_PAUSE, "pause"}};
    for (const auto& [code, name] : others) all[code] = name;
    return all;
  }();
  const auto found = names.find(code);
  return found == names.end() ? nullptr : found->second.c_str();
}

// Maps by position, not by label: SDL's A is the lower face button, hence South. `kButtons` stands
// for a button without a counterpart, such as the guide button, and callers must test for it
// before they use the result.
Gamepad::Button ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Gamepad::South;
    case SDL_CONTROLLER_BUTTON_B: return Gamepad::East;
    case SDL_CONTROLLER_BUTTON_X: return Gamepad::West;
    case SDL_CONTROLLER_BUTTON_Y: return Gamepad::North;
    case SDL_CONTROLLER_BUTTON_START: return Gamepad::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return Gamepad::Select;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Gamepad::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Gamepad::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Gamepad::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Gamepad::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Gamepad::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Gamepad::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Gamepad::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Gamepad::DpadRight;
    default: return Gamepad::kButtons;
  }
}

// An axis in -1..1 with a small dead zone, so that a stick at rest does not count as activity.
float Axis(Sint16 value) {
  constexpr float kDeadZone = 0.15F;
  // -32768 / 32767 lies just below -1, so the low end is clamped; the high end reaches exactly 1.
  const float axis = std::max(-1.0F, static_cast<float>(value) / 32767.0F);
  // No rescaling follows: a raw 4915 gives 0, and 4916 gives about 0.15 at once.
  return std::abs(axis) < kDeadZone ? 0.0F : axis;
}

}  // namespace

// A failed start of the controller subsystem is remembered, not thrown, so keys are still handled
// without it and the destructor does not quit what was never started.
SdlInput::SdlInput() : _controllers(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlInput::~SdlInput() {
  // Handles must be closed while the subsystem still runs, so this comes before quitting it.
  for (auto& [id, controller] : _open) SDL_GameControllerClose(controller.handle);
  if (_controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// True means the event is of a kind dealt with here, even when it changed nothing, as with an
// unnamed key or a controller that is not open.
bool SdlInput::Handle(const SDL_Event& event) {
  InputDevices& devices = Slot<InputDevices>();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends further key-down events marked as repeats; dropping them leaves one `Set`
      // for each press.
      if (event.key.repeat) return true;
      if (const char* name = KeyName(event.key.keysym.scancode)) {
        devices.EnsureKeyboard().Key(name)->Set(event.type == SDL_KEYDOWN);
      }
      return true;
    // `which` differs in meaning: a device index when a controller is added, an instance id when
    // it is removed. The two must not be exchanged.
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto found = _open.find(event.cbutton.which); found != _open.end()) {
        const Gamepad::Button button = ButtonOf(event.cbutton.button);
        if (button != Gamepad::kButtons) found->second.gamepad->button(button).Set(event.cbutton.state == SDL_PRESSED);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto found = _open.find(event.caxis.which); found != _open.end()) {
        Gamepad& gamepad = *found->second.gamepad;
        switch (event.caxis.axis) {
          case SDL_CONTROLLER_AXIS_LEFTX: gamepad.leftStick.x = Axis(event.caxis.value); break;
          // SDL's y grows downwards.
          case SDL_CONTROLLER_AXIS_LEFTY: gamepad.leftStick.y = -Axis(event.caxis.value); break;
          case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers report 0 to 32767 and act as buttons here, down past about half their
            // travel: 16384 is still up, 16385 is down.
            gamepad.button(Gamepad::LeftTrigger).Set(event.caxis.value > 16384);
            break;
          case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            gamepad.button(Gamepad::RightTrigger).Set(event.caxis.value > 16384);
            break;
          default: break;
        }
      }
      return true;
    default: return false;
  }
}

void SdlInput::Open(int joystickIndex) {
  SDL_GameController* handle = SDL_GameControllerOpen(joystickIndex);
  if (!handle) return;
  // The index can shift as devices come and go, while the instance id lasts for the whole
  // connection and is what later events carry.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  // The same controller may be announced twice. SDL counts opens, so this close gives back only
  // the second one and the first handle stays usable.
  if (_open.contains(id)) {
    SDL_GameControllerClose(handle);
    return;
  }
  // Stores the gamepad's address, so the devices must keep it in place until `Close` removes it.
  _open[id] = {handle, &Slot<InputDevices>().AddGamepad()};
}

void SdlInput::Close(SDL_JoystickID id) {
  const auto found = _open.find(id);
  if (found == _open.end()) return;
  // Copied because erasing destroys the entry, and both of its pointers are needed afterwards.
  const Controller controller = found->second;
  _open.erase(found);
  Slot<InputDevices>().Remove(*controller.gamepad);
  SDL_GameControllerClose(controller.handle);
}

}  // namespace engine::render
