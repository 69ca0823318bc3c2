/*
 * Lists the graphics drawn on its root canvas and walks them from the last drawn, appending a hit
 * for those that pass the target flag, the clip and their own Raycast. It registers with the
 * UISystem, where EventSystem finds it.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& hits) const {
  Canvas* canvas = Canvas::RootOf(transform());
  if (!canvas || !canvas->isRunning()) return;
  UISystem::Collect(*canvas, false, _drawn);
  for (auto at = _drawn.rbegin(); at != _drawn.rend(); ++at) {
    const Graphic& graphic = *at->graphic;
    if (!graphic.raycastTarget) continue;
    if (at->clip && !at->clip->Contains(data.position)) continue;
    if (!graphic.Raycast(data.position)) continue;
    RaycastResult hit;
    hit.sceneObject = graphic.sceneObject();
    hit.module = const_cast<GraphicRaycaster&>(*this);
    hit.depth = at->depth;
    hit.sortingOrder = canvas->sortingOrder;
    hit.screenPosition = data.position;
    // Canvas::FitToScreen lays canvases out in pixels, so the screen position also serves as the
    // world position.
    hit.worldPosition = {data.position, 0};
    hits.push_back(hit);
  }
}

void GraphicRaycaster::OnEnable() { Slot<UISystem>().Add(*this); }

void GraphicRaycaster::OnDisable() {
  if (UISystem* system = FindSlot<UISystem>()) system->Remove(*this);
}

}  // namespace engine
