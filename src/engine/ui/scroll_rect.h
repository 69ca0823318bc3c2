// A view onto a content rectangle larger than itself: dragging or the wheel moves the content within the view, never
// past its edges. The normalised position is (0, 0) with the content's bottom left corner in the view's and (1, 1)
// with its top right corner in the view's; along an axis where the content fits, the content keeps to the view's top
// or left edge.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {

class ScrollRect final : public Component, public BeginDragHandler, public DragHandler, public ScrollHandler {
 public:
  Vector2 normalizedPosition() const;
  // Moves the content; listeners hear of a change.
  void SetNormalizedPosition(Vector2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  Handle<Transform> content;
  Handle<Transform> viewport;  // The own rectangle when none.
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 20;  // Units per step of the wheel.
  base::Event<Vector2> onValueChanged;

 private:
  struct Bounds {
    Rect view;
    Vector2 contentMin;
    Vector2 contentSize;
  };

  const Transform& View() const;
  std::optional<Bounds> Measure() const;
  // Moves the content by a distance in the view's units and keeps it within bounds.
  void MoveBy(Vector2 distance);
  // Without telling the listeners.
  void Place(Vector2 position);
};

}  // namespace engine
