/*
 * Builds the mesh of a UI element on demand, fades its tint and answers pointer hits. The mesh is
 * compared with the rectangle and colour of the last build, so an unchanged graphic hands back the
 * same vertices, and running effects on the object modify a mesh just populated. Tint stays out of
 * the mesh and is worked out from the clock when read, so a fade rebuilds nothing.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/system/slots.h"
#include "engine/system/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

Color Mix(Color from, Color to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

struct DefaultUIMaterial {
  std::shared_ptr<Material> material = [] {
    auto made = std::make_shared<Material>("UI/Default");
    made->name = "Default UI Material";
    made->SetColor(Color{});
    return made;
  }();
};

}  // namespace

const std::shared_ptr<Material>& Graphic::defaultMaterial() { return Slot<DefaultUIMaterial>().material; }

const UIMesh& Graphic::mesh() {
  const Rect rect = transform().rect();
  // Asked outside the condition below, because an override may record what it saw; skipped on a
  // dirty frame, it would cause a second build next time.
  const bool changed = MeshInputsChanged();
  if (_dirty || changed || rect != _builtRect || color != _builtColor) {
    // Cleared before the build, so that a request made while populating or in an effect survives
    // to the next call.
    _dirty = false;
    _builtRect = rect;
    _builtColor = color;
    _mesh->vertices.clear();
    PopulateMesh(*_mesh);
    // Walks a copy, so the loop holds even if an effect adds or removes components.
    for (const auto& component : std::vector(sceneObject().components())) {
      auto* effect = dynamic_cast<MeshEffect*>(component.get());
      if (effect && effect->isRunning()) effect->ModifyMesh(*_mesh);
    }
  }
  return *_mesh;
}

void Graphic::CrossFadeColor(Color target, float duration) {
  // Read before the fields below change: a fade that interrupts another starts from the tint
  // reached so far.
  _tintFrom = tint();
  _tintTo = target;
  _fadeStart = Time::unscaledTime();
  _fadeDuration = std::max(duration, 0.0F);
}

Color Graphic::tint() const {
  // Also keeps the division below from zero. A fade of 0.2 seconds read after 0.05 gives a share
  // of 0.25.
  if (_fadeDuration <= 0) return _tintTo;
  const double share = (Time::unscaledTime() - _fadeStart) / _fadeDuration;
  return share >= 1 ? _tintTo : Mix(_tintFrom, _tintTo, static_cast<float>(std::max(share, 0.0)));
}

Canvas* Graphic::canvas() const { return Canvas::RootOf(transform()); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!RectangleContainsScreenPoint(transform(), screenPoint)) return false;
  // Once a group ignores its parents, groups further up are skipped, but raycast filters up there
  // can still refuse.
  bool groupsCount = true;
  for (const Transform* at = &transform(); at; at = at->parent()) {
    for (const auto& component : at->sceneObject().components()) {
      if (!component->isRunning()) continue;
      if (const auto* filter = ComponentCast<const RaycastFilter>(component.get())) {
        if (!filter->IsRaycastLocationValid(screenPoint)) return false;
      }
      if (const auto* group = ComponentCast<const CanvasGroup>(component.get()); group && groupsCount) {
        if (!group->blocksRaycasts) return false;
        if (group->ignoreParentGroups) groupsCount = false;
      }
    }
  }
  return true;
}

void MeshEffect::Touch() {
  if (auto* graphic = sceneObject().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rect, Vector2 screenPoint) {
  const glm::mat4 matrix = rect.localToWorld();
  // The x and y axes are collapsed onto a line or point, so the matrix has no inverse to use.
  if (glm::determinant(glm::mat2(Vector2(matrix[0]), Vector2(matrix[1]))) == 0) return std::nullopt;
  return Vector2(rect.InverseTransformPoint({screenPoint, 0}));
}

bool RectangleContainsScreenPoint(const Transform& rect, Vector2 screenPoint) {
  const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint);
  if (!local) return false;
  const Rect area = rect.rect();
  return local->x >= area.x && local->y >= area.y && local->x <= area.max().x && local->y <= area.max().y;
}

}  // namespace engine
