// Runs the UI in the frame: the pointer's events in the input phase; the canvases' scaling and layout in the layout
// phase; and, when a frame is drawn, the canvases' graphics. It is a slot.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/system/slots.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class GraphicRaycaster;

// A graphic as its canvas draws it: after the transparency groups and masks above it.
struct DrawnGraphic {
  Graphic* graphic = nullptr;
  float alpha = 1;
  std::optional<Rect> clip;  // In screen pixels.
  int depth = 0;             // Its place in the canvas's drawing order, from 0.
};

class UISystem {
 public:
  UISystem();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(GraphicRaycaster& raycaster);
  void Remove(GraphicRaycaster& raycaster);
  void Add(EventSystem& events);
  void Remove(EventSystem& events);

  // The latest enabled event system.
  EventSystem* currentEventSystem() const;

  // The enabled root canvases, in the order of drawing. The second form fills a list that the caller keeps, so that a
  // frame need not allocate one.
  std::vector<Canvas*> RootCanvases() const;
  void RootCanvases(std::vector<Canvas*>& roots) const;
  // Some may have ended.
  const std::vector<Handle<GraphicRaycaster>>& raycasters() const { return _raycasters; }

  // The graphics that the canvas draws, in drawing order; with `buildMeshes`, each one's mesh is brought up to date.
  static std::vector<DrawnGraphic> Collect(Canvas& canvas, bool buildMeshes = true);
  static void Collect(Canvas& canvas, bool buildMeshes, std::vector<DrawnGraphic>& found);

  // Scales and lays out every root canvas. The layout phase does it each frame.
  void LayOut();
  void Paint(DrawList& list);

 private:
  std::vector<Handle<Canvas>> _canvases;
  std::vector<Handle<GraphicRaycaster>> _raycasters;
  std::vector<Handle<EventSystem>> _eventSystems;
  std::vector<Canvas*> _laidOut;  // The layout's list of root canvases, kept from frame to frame.
};

}  // namespace engine
