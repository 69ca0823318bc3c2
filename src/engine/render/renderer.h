// Draws a `DrawList` through an SDL renderer, a window's or a software one on a surface. It keeps each texture's
// upload for as long as the texture lives and has the same revision. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

class Renderer {
 public:
  // Does not take `renderer` over; it must outlive this.
  explicit Renderer(SDL_Renderer* renderer) : _renderer(renderer) {}
  Renderer(const Renderer&) = delete;
  ~Renderer();

  // Clears the target to `background` and draws the list onto it; `height` is the target's, for turning y over.
  void Draw(const DrawList& list, Color background, int height);

 private:
  struct Upload {
    std::weak_ptr<const Texture> texture;
    uint64_t revision = 0;
    SDL_Texture* uploaded = nullptr;
  };

  SDL_Texture* Uploaded(const std::shared_ptr<const Texture>& texture, uint64_t revision);
  void DropGone();

  SDL_Renderer* _renderer;
  std::unordered_map<const Texture*, Upload> _uploads;
};

}  // namespace engine::render
