// Where the frames go: into a window, or nowhere until a picture is asked for, as in a run without a display. The
// systems that draw add a painter each; painters fill one list, in the order they were added, over the scene's
// renderers. It is a slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace render {
class Window;
}

class Drawing {
 public:
  using Painter = base::Callback<void(DrawList&)>;

  Drawing();
  Drawing(const Drawing&) = delete;
  ~Drawing();

  void AddPainter(Painter painter) { _painters.push_back(std::move(painter)); }

  // From then on every frame is shown. False, with the reason logged, where no window can be opened.
  bool OpenWindow(const std::string& title);
  bool hasWindow() const { return _window != nullptr; }

  // The scene as it stands, drawn at the size of the screen: a readable RGBA texture.
  std::shared_ptr<Texture> Capture();
  // The same view of the scene, stretched over a texture of another size.
  std::shared_ptr<Texture> Capture(int width, int height);

  Color background{0, 0, 0, 1};

 private:
  const DrawList& Paint();

  std::vector<Painter> _painters;
  std::unique_ptr<render::Window> _window;
  DrawList _list;
};

}  // namespace engine
