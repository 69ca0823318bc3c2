/*
 * Opens the desktop window and stands between SDL and the engine. Construction brings up the video
 * subsystem, the window, the SDL renderer, the engine's renderer and the input in that order, and
 * the destructor takes them down in reverse. `PumpEvents` offers events to `_input` first and
 * turns others into calls on the mouse, text entry and player; `Present` draws a list and shows
 * it. `TakeSize` keeps `Screen` and `_pixelsPerPoint` in step with the window, and `ToScreen`
 * relies on both.
 */
#include "engine/render/window.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "base/error.h"
#include "engine/input/mouse.h"
#include "engine/input/text_entry.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_input.h"
#include "engine/system/clipboard.h"
#include "engine/system/device.h"
#include "engine/system/player.h"

namespace engine::render {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw base::Error(what + ": " + SDL_GetError()); }

// SDL numbers the middle button 2 and the right one 3; here the right is 1 and the middle 2. Side
// buttons give -1.
int MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

Window::Window(const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  const Screen& screen = Slot<Screen>();
  float fit = 1;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && screen.width > 0 && screen.height > 0) {
    // A margin for the window's frame.
    constexpr float kShare = 0.92F;
    // The 1 stops a small screen from being enlarged. A 1920x1080 screen on a 1280x720 desktop
    // gives 0.92 * 1280 / 1920 = 0.613, so the window opens at 1177x662.
    fit = std::min({1.0F, kShare * static_cast<float>(desktop.w) / static_cast<float>(screen.width),
                    kShare * static_cast<float>(desktop.h) / static_cast<float>(screen.height)});
  }
  const int width = std::max(1, static_cast<int>(static_cast<float>(screen.width) * fit));
  const int height = std::max(1, static_cast<int>(static_cast<float>(screen.height) * fit));
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    // The destructor does not run when a constructor throws, so what is open so far is closed by
    // hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("No window can be opened");
  }
  _sdlRenderer = SDL_CreateRenderer(_window, -1, 0);
  if (!_sdlRenderer) {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("The window cannot be drawn in");
  }
  _renderer = std::make_unique<Renderer>(_sdlRenderer);
  _input = std::make_unique<SdlInput>();
  // Needs the SDL renderer, and replaces the wanted size in `Screen` with the pixels really
  // obtained.
  TakeSize();
}

Window::~Window() {
  // `_renderer` was built on `_sdlRenderer`, so it must go before that is destroyed.
  _input.reset();
  _renderer.reset();
  SDL_DestroyRenderer(_sdlRenderer);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last subsystem to end takes SDL's own state with it.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Window::PumpEvents() {
  // Sent when the engine's text changes and not at every pump, which would overwrite what another
  // program has copied since.
  if (const std::string& copied = Clipboard::text(); copied != _copied) {
    _copied = copied;
    SDL_SetClipboardText(copied.c_str());
  }
  Player& player = Player::Current();
  Mouse& mouse = Slot<Mouse>();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (_input->Handle(event)) continue;
    switch (event.type) {
      case SDL_QUIT: player.RequestQuit(); break;
      case SDL_MOUSEMOTION: mouse.MoveTo(ToScreen(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The position is set first, so the press counts where it happened even if no motion event
        // came before it.
        mouse.MoveTo(ToScreen(event.button.x, event.button.y));
        mouse.SetButton(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL: mouse.Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
      case SDL_TEXTINPUT: Slot<TextEntry>().Type(event.text.text); break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) Slot<TextEntry>().Erase();
        if (event.key.keysym.sym == SDLK_RETURN) Slot<TextEntry>().Submit();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: player.SetFocused(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: player.SetFocused(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: player.SetPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED: player.SetPaused(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: TakeSize(); break;
          case SDL_WINDOWEVENT_CLOSE: player.RequestQuit(); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

void Window::Present(const DrawList& list, Color background) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_sdlRenderer, &width, &height);
  _renderer->Draw(list, background, height);
  SDL_RenderPresent(_sdlRenderer);
}

void Window::TakeSize() {
  int points = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window, &points, nullptr);
  SDL_GetRendererOutputSize(_sdlRenderer, &width, &height);
  // On a high-DPI display 800 points over 1600 pixels give 2; mouse events come in points.
  _pixelsPerPoint = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1;
  Slot<Screen>().Resize(width, height);
}

Vector2 Window::ToScreen(int x, int y) const {
  const int height = Slot<Screen>().height;
  // SDL counts down from the top, the engine's screen up from the bottom: with 2 pixels a point
  // and a height of 1200, (100, 50) becomes (200, 1100).
  return {static_cast<float>(x) * _pixelsPerPoint,
          static_cast<float>(height) - static_cast<float>(y) * _pixelsPerPoint};
}

}  // namespace engine::render
