/*
 * Builds the draw list of a frame and sends it to the window or to a texture. The draw hook and
 * both captures go through `Paint`, which refills the same list, so a capture shows what a window
 * would. The two hooks set up on construction hold a pointer to this object, which must therefore
 * live as long as they can run.
 */
#include "engine/render/drawing.h"

#include <algorithm>

#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/window.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/player.h"

namespace engine {

Drawing::Drawing() {
  Player& player = Player::Current();
  player.Hook(Phase::DeviceEvents, [this] {
    if (_window) _window->PumpEvents();
  });
  player.Hook(Phase::Draw, [this] {
    if (_window) _window->Present(Paint(), background);
  });
}

// Defined here because the header only declares `Window`, and the unique pointer needs the whole
// type to delete it.
Drawing::~Drawing() = default;

bool Drawing::OpenWindow(const std::string& title) {
  try {
    _window = std::make_unique<render::Window>(title);
    return true;
  } catch (const std::exception& exception) {
    Log::Warning(exception.what());
    return false;
  }
}

std::shared_ptr<Texture> Drawing::Capture() {
  const Screen& screen = Slot<Screen>();
  return Capture(std::max(screen.width, 1), std::max(screen.height, 1));
}

std::shared_ptr<Texture> Drawing::Capture(int width, int height) {
  const Screen& screen = Slot<Screen>();
  // The view keeps the screen's size whatever the texture's: a 1920 by 1080 screen captured at 960
  // by 540 is drawn at half scale.
  const Vector2 view{static_cast<float>(std::max(screen.width, 1)), static_cast<float>(std::max(screen.height, 1))};
  return render::DrawToTexture(Paint(), width, height, background, view);
}

const DrawList& Drawing::Paint() {
  _list.Clear();
  // The scene's renderers lie behind every painter's layer.
  Guarded([&] { PaintRenderers(_list); });
  for (const Painter& painter : _painters) Guarded([&] { painter(_list); });
  return _list;
}

}  // namespace engine
