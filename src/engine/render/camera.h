// A view of the scene that can be drawn into a picture of its own: a camera with a render texture as its target draws
// the scene, as the screen shows it, stretched over that texture. A texture reads pixels back from the render texture
// that is active. Main thread only.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture final : public Asset {
 public:
  // `depth` is the depth buffer's bits: 0, 16 or 24. Throws `base::Error` for a side that a texture cannot have.
  RenderTexture(int width, int height, int depth);

  // The one that `Texture::ReadPixels` reads from; null by default.
  static std::shared_ptr<RenderTexture> active();
  static void SetActive(std::shared_ptr<RenderTexture> texture);

  int width() const { return _width; }
  int height() const { return _height; }
  int depth() const { return _depth; }

  // What the last camera drew: transparent black until then, and after `Release`.
  const Texture& contents() const { return *_contents; }
  void Draw(std::shared_ptr<Texture> drawn);

  // Gives the pixels back; destroyed, it can no longer be read.
  void Release();

 private:
  int _width;
  int _height;
  int _depth;
  std::shared_ptr<Texture> _contents;
};

class Camera final : public Component {
 public:
  // Draws the scene into the target now; without a target the screen shows it anyway, so nothing is drawn.
  void Render();

  std::shared_ptr<RenderTexture> targetTexture;
};

}  // namespace engine
