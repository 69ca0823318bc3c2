// Turns drags over a view into a scroll position for a position-driven scroll view: a number of cells, 0 with the
// first cell in its place and 1 a cell further. A drag across the whole view moves it by `scrollSensitivity`; let go,
// it glides on, slows down and, with snapping, eases to the nearest whole cell. Its range runs from 0 to the last
// cell, which `dataCountOffset` moves on by whole cells and `lastItemOffset` back by a part of one, for lists whose
// cells take more room than one each. Positions grow as the pointer moves left or up. Main thread, unscaled time.
#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollPositionController final : public Component,
                                       public BeginDragHandler,
                                       public DragHandler,
                                       public EndDragHandler {
 public:
  float position() const { return _position; }
  // Moves at once and stops any glide or snap; `onUpdatePosition` does not hear of it.
  void JumpTo(float position);
  // At least 0.
  float maxPosition() const;
  // Positions per second.
  float velocity() const { return _velocity; }
  bool dragging() const { return _dragging; }

  // Both are called, when set, as a drag with the left button or a touch begins and ends.
  void RegisterDragListener(base::Callback<void()> onBegin, base::Callback<void()> onEnd);
  void RemoveDragListener();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  Handle<Transform> viewport;  // The own rectangle when none.
  ScrollDirection direction = ScrollDirection::Vertical;
  MovementType movementType = MovementType::Clamped;
  float scrollSensitivity = 1;  // Positions for a drag across the view.
  bool inertia = true;
  float decelerationRate = 0.03F;  // The share of its speed that a glide keeps after one second.
  bool snapEnable = true;
  float snapVelocityThreshold = 0.5F;  // Positions per second under which a glide snaps.
  float snapDuration = 0.3F;           // Seconds.
  int dataCount = 0;
  int dataCountOffset = 0;
  float lastItemOffset = 0;
  base::Callback<void(float)> onUpdatePosition;

 private:
  struct Snap {
    float from = 0;
    float to = 0;
    float elapsed = 0;
  };

  void Update() override;
  void OnDisable() override;
  void MoveTo(float position);
  float Bounded(float position) const;
  void StartSnap();

  float _position = 0;
  float _velocity = 0;
  float _draggedSinceUpdate = 0;
  bool _dragging = false;
  bool _released = false;  // Until the glide after a drag has slowed down enough to snap.
  std::optional<Snap> _snap;
  base::Callback<void()> _onBeginDrag;
  base::Callback<void()> _onEndDrag;
};

}  // namespace engine
