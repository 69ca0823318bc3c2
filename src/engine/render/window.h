// A resizable desktop window that shows the frames and speaks for the device: gaining and losing focus, minimising
// and restoring, and closing reach the player as focus, pause and quit; the pointer moves the mouse; a new size
// resizes the screen; keys and game controllers reach the input devices; typed text reaches the focused text input
// and the clipboard the desktop's. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::render {

class Renderer;
class SdlInput;

class Window {
 public:
  // Sized like the screen, made smaller to fit the desktop. Throws `base::Error` where there is no display.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  ~Window();

  void PumpEvents();
  void Present(const DrawList& list, Color background);

 private:
  void TakeSize();
  Vector2 ToScreen(int x, int y) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _sdlRenderer = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<SdlInput> _input;
  float _pixelsPerPoint = 1;
  std::string _copied;  // The clipboard's text as the desktop last had it from here.
};

}  // namespace engine::render
