// Something drawn in the scene with materials, behind the UI. Each renderer shares the materials it was given until
// code asks for its own: `material` and `materials` then replace the shared ones by copies that only this renderer
// draws with, once, so that changing them leaves every other renderer as it was. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer : public Component {
 public:
  // The first material, shared; null without one. Setting it replaces the first.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // The first material as this renderer's own copy, made on first use; null without one.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // Every material as this renderer's own copy.
  std::vector<std::shared_ptr<Material>> materials();

  // Whether this renderer made the material as its own copy.
  bool Owns(const Material& material) const;

  // Adds what it draws, in screen pixels.
  virtual void Paint(DrawList& list) = 0;

  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;  // Lower ones are drawn first.

 private:
  std::shared_ptr<Material> Own(size_t index);

  std::vector<std::shared_ptr<Material>> _copies;
};

// Draws its rectangle with the first material's main texture, laid over it by that texture's scale and offset, and
// repeated where the coordinates run past the texture's edge; it is tinted by the material's "_Color" when it has one.
// Without a material or a main texture it draws nothing.
class MeshRenderer final : public Renderer {
 public:
  void Paint(DrawList& list) override;
};

// Paints the running renderers of the scene, by `sortingOrder` and then in the order of the scene.
void PaintRenderers(DrawList& list);

// Adds `area` (in the local space of `toScreen`) with texture coordinates from `uv`, cut where they cross a whole
// number so that a texture that is clamped at its edges still repeats.
void AddRepeatedQuad(DrawList& list, const glm::mat4& toScreen, Rect area, Rect uv, Color color,
                     const std::shared_ptr<const Texture>& texture);

}  // namespace engine
