/*
 * Draws a list once into a surface in memory and copies the result into a new texture. The SDL
 * surface, the software renderer and its uploads live only for this call.
 */
#include "engine/render/offscreen.h"

#include <string>

#include <SDL2/SDL.h>

#include "base/error.h"
#include "engine/render/renderer.h"

namespace engine::render {

std::shared_ptr<Texture> DrawToTexture(const DrawList& list, int width, int height, Color background, Vector2 view) {
  auto texture = std::make_shared<Texture>(width, height);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) throw base::Error(std::string("No surface to draw on: ") + SDL_GetError());
  // Declared after the surface so that it is destroyed first, while the surface it draws on still
  // exists.
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> software(SDL_CreateSoftwareRenderer(surface.get()),
                                                                        SDL_DestroyRenderer);
  if (!software) throw base::Error(std::string("No software renderer: ") + SDL_GetError());
  if (view.x <= 0 || view.y <= 0) view = {static_cast<float>(width), static_cast<float>(height)};
  SDL_RenderSetScale(software.get(), static_cast<float>(width) / view.x, static_cast<float>(height) / view.y);
  {
    Renderer renderer(software.get());
    // The height is the view's because y is turned over in list units, before SDL applies the
    // scale.
    renderer.Draw(list, background, static_cast<int>(view.y));
  }
  // SDL may queue draw commands; the flush carries them out before the pixels are read.
  SDL_RenderFlush(software.get());

  std::string pixels;
  const size_t row = static_cast<size_t>(width) * 4;
  pixels.reserve(row * height);
  for (int y = 0; y < height; ++y) {
    // A surface row may be padded, so the source steps by `pitch` while only `row` bytes are
    // taken.
    pixels.append(static_cast<const char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch, row);
  }
  texture->LoadRawData(std::move(pixels));
  return texture;
}

}  // namespace engine::render
