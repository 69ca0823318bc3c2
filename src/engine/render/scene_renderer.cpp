/*
 * Manages the materials of scene renderers and turns their rectangles into quads. `PaintRenderers`
 * collects the running ones, sorts them and has each paint into the list; a `MeshRenderer` reads
 * its first material and passes the result to `AddRepeatedQuad`. Asking for an own material goes
 * through `Own`, which puts the copy in the shared slot, so that painting picks it up without a
 * separate path.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/system/slots.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::move(material));
  } else {
    sharedMaterials.front() = std::move(material);
  }
}

std::shared_ptr<Material> Renderer::material() { return sharedMaterials.empty() ? nullptr : Own(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t index = 0; index < sharedMaterials.size(); ++index) Own(index);
  return sharedMaterials;
}

bool Renderer::Owns(const Material& material) const {
  // Comparing addresses is enough: `_copies` keeps the copies alive, so no other material can take
  // the address of one.
  return std::ranges::any_of(_copies, [&](const auto& copy) { return copy.get() == &material; });
}

std::shared_ptr<Material> Renderer::Own(size_t index) {
  std::shared_ptr<Material>& held = sharedMaterials[index];
  // A null slot stays null, and a copy already made is returned as it is, so repeated calls give
  // the same material.
  if (!held || Owns(*held)) return held;
  held = Material::CopyOf(*held);
  held->name += " (Instance)";
  _copies.push_back(held);
  return held;
}

void MeshRenderer::Paint(DrawList& list) {
  const std::shared_ptr<Material> drawn = sharedMaterial();
  if (!drawn) return;
  const std::shared_ptr<Texture> texture = drawn->GetTexture(Material::kMainTexture);
  if (!texture) return;
  const Vector2 scale = drawn->GetTextureScale(Material::kMainTexture);
  const Vector2 offset = drawn->GetTextureOffset(Material::kMainTexture);
  // Checked first because `GetColor` reads a missing colour as transparent black, which would hide
  // the quad.
  const Color tint = drawn->HasProperty(Material::kMainColor) ? drawn->color() : Color{};
  AddRepeatedQuad(list, transform().localToWorld(), transform().rect(), {offset.x, offset.y, scale.x, scale.y}, tint,
                  texture);
}

void PaintRenderers(DrawList& list) {
  std::vector<Renderer*> renderers = Slot<World>().FindComponents<Renderer>();
  std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->isRunning(); });
  // Stable, so renderers of equal order keep the order in which the world returned them.
  std::ranges::stable_sort(renderers, {}, &Renderer::sortingOrder);
  for (Renderer* renderer : renderers) renderer->Paint(list);
}

void AddRepeatedQuad(DrawList& list, const glm::mat4& toScreen, Rect area, Rect uv, Color color,
                     const std::shared_ptr<const Texture>& texture) {
  if (area.width <= 0 || area.height <= 0 || uv.width == 0 || uv.height == 0) return;
  // The cuts along one axis: shares of the area from 0 to 1, each piece within one repeat of the texture.
  const auto cuts = [](float from, float span) {
    std::vector<float> shares{0};
    const float to = from + span;
    const float step = span > 0 ? 1.0F : -1.0F;
    // Starts at the first whole number past `from` and stops before `to`, so no piece is empty.
    // From 0.5 over a span of 2 it cuts at 1 and 2, giving the shares 0, 0.25, 0.75, 1; from 0.5
    // over -1 it cuts at 0, giving 0, 0.5, 1.
    for (float edge = span > 0 ? std::floor(from) + 1 : std::ceil(from) - 1; (edge - to) * step < 0; edge += step) {
      shares.push_back((edge - from) / span);
      if (shares.size() > 64) break;  // A texture repeated this often is drawn stretched over the rest.
    }
    shares.push_back(1);
    return shares;
  };
  const std::vector<float> across = cuts(uv.x, uv.width);
  const std::vector<float> up = cuts(uv.y, uv.height);
  std::vector<DrawVertex> quads;
  for (size_t i = 0; i + 1 < across.size(); ++i) {
    for (size_t j = 0; j + 1 < up.size(); ++j) {
      const float u0 = uv.x + uv.width * across[i];
      const float u1 = uv.x + uv.width * across[i + 1];
      const float v0 = uv.y + uv.height * up[j];
      const float v1 = uv.y + uv.height * up[j + 1];
      // The piece lies within one repeat; its middle says which.
      const float baseU = std::floor((u0 + u1) / 2);
      // A piece from 1 to 2 has its middle at 1.5 and so base 1, which maps it to 0 to 1; the
      // floor of its upper end would be 2.
      const float baseV = std::floor((v0 + v1) / 2);
      const auto corner = [&](float shareX, float shareY, float u, float v) {
        const glm::vec4 local(area.x + area.width * shareX, area.y + area.height * shareY, 0, 1);
        return DrawVertex{Vector2(toScreen * local), color, {u - baseU, v - baseV}};
      };
      // Clockwise from the top left, as `AddQuads` expects; y grows upwards, so `j + 1` is the
      // upper edge.
      quads.push_back(corner(across[i], up[j + 1], u0, v1));
      quads.push_back(corner(across[i + 1], up[j + 1], u1, v1));
      quads.push_back(corner(across[i + 1], up[j], u1, v0));
      quads.push_back(corner(across[i], up[j], u0, v0));
    }
  }
  list.AddQuads(quads, texture, 0, std::nullopt);
}

}  // namespace engine
