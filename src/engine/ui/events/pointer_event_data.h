// What the event system knows of one pointer: where it is and was pressed, what it is over, what it pressed and
// drags, and what its latest raycasts hit. Handlers get it with every pointer event.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
  bool isValid() const { return static_cast<bool>(sceneObject); }

  Handle<SceneObject> sceneObject;
  Handle<GraphicRaycaster> module;
  float distance = 0;
  int index = 0;         // Its place among the hits of one raycast, from the topmost.
  int depth = 0;         // Its place in its canvas's drawing order.
  int sortingOrder = 0;  // Its canvas's.
  Vector2 screenPosition{0, 0};
  Vector3 worldPosition{0, 0, 0};
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData final : public reflect::Object {
 public:
  // The id of the left mouse button's pointer.
  static constexpr int kLeftButton = -1;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta != Vector2(0, 0); }

  int pointerId = kLeftButton;
  PointerButton button = PointerButton::Left;
  Vector2 position{0, 0};  // Screen pixels from the bottom left corner.
  Vector2 delta{0, 0};     // Since the frame before.
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};
  double clickTime = 0;  // Unscaled seconds.
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool used = false;

  Handle<SceneObject> pointerEnter;     // What it is over.
  Handle<SceneObject> pointerPress;     // What took the press.
  Handle<SceneObject> rawPointerPress;  // What was hit when it was pressed, whether it took the press or not.
  Handle<SceneObject> lastPress;
  Handle<SceneObject> pointerClick;  // What would take a click.
  Handle<SceneObject> pointerDrag;   // What takes the drag.
  std::vector<Handle<SceneObject>> hovered;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
};

}  // namespace engine
