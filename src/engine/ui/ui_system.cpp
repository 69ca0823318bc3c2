/*
 * Hooks itself into the player's input and layout phases and the drawing slot's painters, and
 * turns the registered canvases into clipped, tinted quads. Layout scales and fits each root
 * canvas before rebuilding its layout. Painting walks each canvas's objects depth first, gathers
 * the graphics with the alpha and clip they inherit, builds their meshes and then adds their quads
 * to the draw list. Both take their canvases from `RootCanvases`, which filters and sorts the
 * registered ones anew at each call.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/drawing.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/system/player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

// What an object hands down to its children. It is passed by value, so changes in one branch do
// not reach its siblings; without a clip, nothing is cut.
struct Walk {
  float alpha = 1;
  std::optional<Rect> clip;
};

std::optional<Rect> Intersect(const std::optional<Rect>& outer, const Rect& inner) {
  if (!outer) return inner;
  const Vector2 low = glm::max(outer->min(), inner.min());
  // Holding the high corner at or above the low one gives disjoint rectangles a size of zero, not
  // a negative one: x ranges 0 to 10 and 20 to 30 give x 20, width 0.
  const Vector2 high = glm::max(low, glm::min(outer->max(), inner.max()));
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void CollectFrom(const SceneObject& object, Walk walk, std::vector<DrawnGraphic>& found) {
  // An inactive object hides its whole subtree, whereas a component that is not running is merely
  // skipped below.
  if (!object.activeInHierarchy()) return;
  Graphic* graphic = nullptr;
  std::optional<Rect> mask;
  for (const auto& component : object.components()) {
    if (!component->isRunning()) continue;
    if (const auto* group = ComponentCast<const CanvasGroup>(component.get())) {
      // A group of 0.5 under an inherited 0.5 gives 0.25, or 0.5 if it ignores its parents.
      walk.alpha = (group->ignoreParentGroups ? 1 : walk.alpha) * group->alpha;
    } else if (const auto* rectMask = ComponentCast<const RectMask>(component.get())) {
      mask = rectMask->ScreenRect();
    } else if (!graphic) {
      graphic = ComponentCast<Graphic>(component.get());
    }
  }
  // Added after the loop, so the object's own group counts wherever it stands among the
  // components, and before the mask is applied, so a mask clips the children but not its own
  // object's graphic.
  if (graphic) found.push_back({graphic, walk.alpha, walk.clip, static_cast<int>(found.size())});
  if (mask) walk.clip = Intersect(walk.clip, *mask);
  for (const Transform* child : object.transform().children()) CollectFrom(child->sceneObject(), walk, found);
}

// Alphas multiply: vertex 0.5, tint 0.5 and group 0.5 give 0.125.
Color Times(Color a, Color b, float alpha) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha}; }

}  // namespace

UISystem::UISystem() {
  Player& player = Player::Current();
  player.Hook(Phase::Input, [] {
    if (EventSystem* events = EventSystem::current()) events->Process();
  });
  player.Hook(Phase::Layout, [this] { LayOut(); });
  Slot<Drawing>().AddPainter([this](DrawList& list) { Paint(list); });
}

void UISystem::Add(Canvas& canvas) {
  std::erase_if(_canvases, [](const Handle<Canvas>& handle) { return !handle; });
  if (std::ranges::find(_canvases, Handle<Canvas>(canvas)) == _canvases.end()) _canvases.emplace_back(canvas);
}

void UISystem::Remove(Canvas& canvas) { std::erase(_canvases, Handle<Canvas>(canvas)); }

void UISystem::Add(GraphicRaycaster& raycaster) {
  std::erase_if(_raycasters, [](const Handle<GraphicRaycaster>& handle) { return !handle; });
  _raycasters.emplace_back(raycaster);
}

void UISystem::Remove(GraphicRaycaster& raycaster) { std::erase(_raycasters, Handle<GraphicRaycaster>(raycaster)); }

void UISystem::Add(EventSystem& events) {
  // Adding a system again moves it to the back, where the search for the latest begins.
  Remove(events);
  _eventSystems.emplace_back(events);
}

void UISystem::Remove(EventSystem& events) {
  std::erase_if(_eventSystems, [&](const Handle<EventSystem>& handle) { return !handle || handle.get() == &events; });
}

EventSystem* UISystem::currentEventSystem() const {
  for (auto at = _eventSystems.rbegin(); at != _eventSystems.rend(); ++at) {
    if (*at && (*at)->isRunning()) return at->get();
  }
  return nullptr;
}

std::vector<Canvas*> UISystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  RootCanvases(roots);
  return roots;
}

void UISystem::RootCanvases(std::vector<Canvas*>& roots) const {
  roots.clear();
  for (const Handle<Canvas>& canvas : _canvases) {
    if (canvas && canvas->isRunning() && canvas->isRootCanvas()) roots.push_back(canvas.get());
  }
  // A stable insertion sort, in place: the standard library's stable sort takes a buffer, and there are few roots.
  for (size_t next = 1; next < roots.size(); ++next) {
    // Strictly greater, so canvases of equal order stay as they were registered.
    for (size_t at = next; at > 0 && roots[at - 1]->sortingOrder > roots[at]->sortingOrder; --at) {
      std::swap(roots[at - 1], roots[at]);
    }
  }
}

std::vector<DrawnGraphic> UISystem::Collect(Canvas& canvas, bool buildMeshes) {
  std::vector<DrawnGraphic> found;
  Collect(canvas, buildMeshes, found);
  return found;
}

void UISystem::Collect(Canvas& canvas, bool buildMeshes, std::vector<DrawnGraphic>& found) {
  found.clear();
  CollectFrom(canvas.sceneObject(), {}, found);
  if (!buildMeshes) return;
  // Laying out text may fill the glyph atlas, which then starts afresh; the texts built before must follow it.
  GlyphAtlas& atlas = Slot<GlyphAtlas>();
  // The second round runs only if the first changed the atlas's generation.
  for (int round = 0; round < 2; ++round) {
    const int generation = atlas.generation();
    for (const DrawnGraphic& drawn : found) drawn.graphic->mesh();
    if (atlas.generation() == generation) break;
  }
}

void UISystem::LayOut() {
  // The list holds bare pointers, so it is refilled before each use.
  RootCanvases(_laidOut);
  for (Canvas* canvas : _laidOut) {
    if (auto* scaler = canvas->sceneObject().GetComponent<CanvasScaler>(); scaler && scaler->isRunning()) {
      scaler->Apply();
    }
    canvas->FitToScreen();
    LayoutRebuilder::Rebuild(canvas->transform());
  }
}

void UISystem::Paint(DrawList& list) {
  // Every mesh is built before any is drawn, so that all see the glyph atlas as it ends up.
  std::vector<DrawnGraphic> graphics;
  for (Canvas* canvas : RootCanvases()) {
    const std::vector<DrawnGraphic> drawn = Collect(*canvas);
    graphics.insert(graphics.end(), drawn.begin(), drawn.end());
  }
  std::vector<DrawVertex> quads;
  for (const DrawnGraphic& drawn : graphics) {
    Graphic& graphic = *drawn.graphic;
    const UIMesh& mesh = graphic.mesh();
    if (mesh.vertices.empty()) continue;
    // The world position serves directly as the screen position, with z dropped.
    const glm::mat4 toScreen = graphic.transform().localToWorld();
    const Color tint = graphic.tint();
    quads.clear();
    for (const UIVertex& vertex : mesh.vertices) {
      quads.push_back(
          {Vector2(toScreen * glm::vec4(vertex.position, 1)), Times(vertex.color, tint, drawn.alpha), vertex.uv});
    }
    list.AddQuads(quads, graphic.mainTexture(), graphic.textureRevision(), drawn.clip);
  }
}

}  // namespace engine
