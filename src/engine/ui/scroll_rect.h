// A view onto a content rectangle larger than itself: dragging or the wheel moves the content within the view, and
// after a drag the content glides on and slows down. Clamped, it never passes the view's edges; unrestricted, it goes
// wherever it is moved, for a component that keeps the content in bounds itself. The normalised position is (0, 0)
// with the content's bottom left corner in the view's and (1, 1) with its top right corner in the view's; along an
// axis where the content fits, the content keeps to the view's top or left edge. What lies outside the view is clipped
// by a `RectMask` on it, as anywhere in the UI.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {

enum class MovementType { Unrestricted, Clamped };

class ScrollRect final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
 public:
  Vector2 normalizedPosition() const;
  // Moves the content and stops a glide; listeners hear of a change.
  void SetNormalizedPosition(Vector2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

  // Moves the content by a distance in the view's units, within bounds when clamped; listeners hear of a change.
  void MoveBy(Vector2 distance);

  // Units of the view per second: measured while the content is dragged, then the speed of its glide.
  Vector2 velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {0, 0}; }
  bool dragging() const { return _dragging; }

  const Transform& view() const;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  Handle<Transform> content;
  Handle<Transform> viewport;  // The own rectangle when none.
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135F;  // The share of its speed that a glide keeps after one second.
  float scrollSensitivity = 20;     // Units per step of the wheel.
  base::Event<Vector2> onValueChanged;

 private:
  struct Bounds {
    Rect view;
    Vector2 contentMin;
    Vector2 contentSize;
  };

  std::optional<Bounds> Measure() const;
  // Without telling the listeners.
  void Place(Vector2 position);
  // Moves the content and answers how far it went.
  Vector2 Move(Vector2 distance);

  // Measures the drag's speed, or glides: on unscaled time.
  void Update() override;
  void OnDisable() override;

  Vector2 _velocity{0, 0};
  Vector2 _draggedSinceUpdate{0, 0};
  bool _dragging = false;
};

}  // namespace engine
