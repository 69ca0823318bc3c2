// Something a canvas draws: a mesh in the local space of its rectangle, coloured, perhaps textured, and a target for
// the pointer's raycasts. The mesh is built again only when what it is made from changes, and each mesh effect on the
// object then has its say.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  // The one that all graphics without a material of their own share, one for each player.
  static const std::shared_ptr<Material>& defaultMaterial();

  // The material set on this graphic, else the shared default one; setting nil goes back to the default.
  const std::shared_ptr<Material>& material() const { return _material ? _material : defaultMaterial(); }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  Color color;
  bool raycastTarget = true;

  // The mesh for drawing, built anew when it is out of date.
  const UIMesh& mesh();
  void SetVerticesDirty() { _dirty = true; }

  virtual std::shared_ptr<const Texture> mainTexture() const { return nullptr; }
  // A texture that changes in place gives a new revision each time.
  virtual uint64_t textureRevision() const { return 0; }

  // The tint is a second colour that the drawn colour is multiplied by; buttons fade it from one state's colour to
  // the next over `duration` seconds of unscaled time.
  void CrossFadeColor(Color target, float duration);
  Color tint() const;

  // The root canvas above, which draws it; null when there is none.
  Canvas* canvas() const;

  // Whether a pointer at this point of the screen hits it: inside the rectangle, and let through by every raycast
  // filter and transparency group on the way up. Masks are the raycaster's business.
  virtual bool Raycast(Vector2 screenPoint) const;

 protected:
  // Adds the quads of the graphic; `mesh` starts empty.
  virtual void PopulateMesh(UIMesh& mesh) = 0;
  // Whether anything the mesh is made of, other than the rectangle and the colour, changed since the last call.
  virtual bool MeshInputsChanged() { return false; }

  void OnEnable() override { SetVerticesDirty(); }

 private:
  std::shared_ptr<UIMesh> _mesh = std::make_shared<UIMesh>();
  std::shared_ptr<Material> _material;
  Rect _builtRect;
  Color _builtColor;
  bool _dirty = true;
  Color _tintFrom;
  Color _tintTo;
  double _fadeStart = 0;
  float _fadeDuration = 0;
};

// A component that changes a graphic's vertices each time the graphic on its object builds them.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(UIMesh& mesh) = 0;

 protected:
  void OnEnable() override { Touch(); }
  void OnDisable() override { Touch(); }

  // Asks the graphic of the object to build its mesh again.
  void Touch();
};

// A component that may refuse a raycast that reached a graphic on its object or below it.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

// Where a point of the screen falls in a rectangle's local space; nothing for a rectangle flattened to a line.
std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rect, Vector2 screenPoint);
bool RectangleContainsScreenPoint(const Transform& rect, Vector2 screenPoint);

}  // namespace engine
