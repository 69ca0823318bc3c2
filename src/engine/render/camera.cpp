/*
 * Draws the scene into render textures and keeps the active one in a slot. A camera captures the
 * scene at its target's size, and the new picture replaces the old one whole instead of being
 * copied into it.
 */
#include "engine/render/camera.h"

#include "base/error.h"
#include "base/format.h"
#include "engine/render/drawing.h"
#include "engine/system/slots.h"

namespace engine {
namespace {

struct ActiveRenderTexture {
  std::shared_ptr<RenderTexture> texture;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : _width(width), _height(height), _depth(depth), _contents(std::make_shared<Texture>(width, height)) {
  if (depth != 0 && depth != 16 && depth != 24) {
    throw base::Error(base::Format("A render texture has no depth buffer of {0} bits", depth));
  }
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return Slot<ActiveRenderTexture>().texture; }

// The slot shares ownership, so the active texture stays in memory at least until another or null
// is set.
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
  Slot<ActiveRenderTexture>().texture = std::move(texture);
}

void RenderTexture::Draw(std::shared_ptr<Texture> drawn) {
  if (!IsAlive()) throw base::Error("Render texture \"" + name + "\" has been released");
  _contents = std::move(drawn);
}

void RenderTexture::Release() {
  // A blank picture takes the old one's place, so `contents` still has something to refer to.
  _contents = std::make_shared<Texture>(_width, _height);
  Destroy();
}

void Camera::Render() {
  if (targetTexture) targetTexture->Draw(Slot<Drawing>().Capture(targetTexture->width(), targetTexture->height()));
}

}  // namespace engine
