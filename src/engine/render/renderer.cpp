/*
 * Converts a draw list to SDL's coordinates and colours and draws it batch by batch. `Draw` first
 * drops the uploads of dead textures, then converts all vertices once, and asks `Uploaded` for the
 * texture of a batch that has one. Uploads are cached by texture address together with a weak
 * pointer, which tells the texture they were made for from a new one at a reused address.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/system/log.h"

namespace engine::render {
namespace {

// Clamping comes first because a value past 255 would not fit in a byte; 0.5 gives 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F)); }

}  // namespace

// The SDL renderer must still exist here, since destroying it frees its textures.
Renderer::~Renderer() {
  for (const auto& [key, upload] : _uploads) SDL_DestroyTexture(upload.uploaded);
}

void Renderer::Draw(const DrawList& list, Color background, int height) {
  DropGone();
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a));
  SDL_RenderClear(_renderer);
  // Triangles without a texture blend by the draw mode, as textured ones do by their texture's.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

  std::vector<SDL_Vertex> vertices;
  vertices.reserve(list.vertices().size());
  const auto y = static_cast<float>(height);
  for (const DrawVertex& vertex : list.vertices()) {
    const Color& color = vertex.color;
    // Both y axes are turned over, as SDL counts from the top: with height 100, position 30
    // becomes 70, and v 0.25 becomes 0.75.
    vertices.push_back({{vertex.position.x, y - vertex.position.y},
                        {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                        {vertex.uv.x, 1 - vertex.uv.y}});
  }
  for (const DrawBatch& batch : list.batches()) {
    if (batch.clip) {
      const Rect& clip = *batch.clip;
      // The edges round outwards so that partly covered pixels stay visible: x from 10.5 to 20.2
      // gives left 10 and width 11.
      const int left = static_cast<int>(std::floor(clip.x));
      const int top = static_cast<int>(std::floor(y - clip.max().y));
      const SDL_Rect rect{left, top, static_cast<int>(std::ceil(clip.max().x)) - left,
                          static_cast<int>(std::ceil(y - clip.y)) - top};
      if (rect.w <= 0 || rect.h <= 0) continue;
      SDL_RenderSetClipRect(_renderer, &rect);
    } else {
      SDL_RenderSetClipRect(_renderer, nullptr);
    }
    SDL_Texture* texture = batch.texture ? Uploaded(batch.texture, batch.revision) : nullptr;
    // A failed upload skips the batch, as a null texture would draw it in plain colour.
    if (batch.texture && !texture) continue;
    if (SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           list.indices().data() + batch.firstIndex, static_cast<int>(batch.indexCount)) != 0) {
      Log::Error(std::string("Drawing failed: ") + SDL_GetError());
      return;
    }
  }
}

SDL_Texture* Renderer::Uploaded(const std::shared_ptr<const Texture>& texture, uint64_t revision) {
  Upload& upload = _uploads[texture.get()];
  if (upload.uploaded && upload.revision == revision && !upload.texture.expired()) return upload.uploaded;
  // A new revision of the same living texture keeps its SDL texture and only refills the pixels
  // below; anything else gets a new one.
  if (!upload.uploaded || upload.texture.lock() != texture) {
    if (upload.uploaded) SDL_DestroyTexture(upload.uploaded);
    upload = {texture, revision,
              SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                texture->height())};
    if (!upload.uploaded) {
      Log::Error(std::string("A texture cannot be uploaded: ") + SDL_GetError());
      _uploads.erase(texture.get());
      return nullptr;
    }
    SDL_SetTextureBlendMode(upload.uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload.uploaded, SDL_ScaleModeLinear);
  }
  upload.revision = revision;
  const std::string pixels = texture->DecodedPixels();
  SDL_UpdateTexture(upload.uploaded, nullptr, pixels.data(), texture->width() * 4);
  return upload.uploaded;
}

void Renderer::DropGone() {
  std::erase_if(_uploads, [](const auto& entry) {
    if (!entry.second.texture.expired()) return false;
    SDL_DestroyTexture(entry.second.uploaded);
    return true;
  });
}

}  // namespace engine::render
