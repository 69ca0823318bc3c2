#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"
#include "engine/system/time.h"
#include "engine/ui/drag_velocity.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Where the content stands along an axis where it fits: top for y, left for x.
constexpr Vector2 kFittingPosition{0, 1};

// Units per second below which a glide stops.
constexpr float kRestingSpeed = 1;

}  // namespace

const Transform& ScrollRect::view() const { return viewport ? *viewport : transform(); }

std::optional<ScrollRect::Bounds> ScrollRect::Measure() const {
  if (!content) return std::nullopt;
  const Transform& view = this->view();
  const std::array<Vector3, 4> corners = content->WorldCorners();
  Vector2 low(view.InverseTransformPoint(corners[0]));
  Vector2 high = low;
  for (const Vector3& corner : corners) {
    const Vector2 local(view.InverseTransformPoint(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  return Bounds{view.rect(), low, high - low};
}

Vector2 ScrollRect::normalizedPosition() const {
  const std::optional<Bounds> bounds = Measure();
  if (!bounds) return {0, 0};
  Vector2 position = kFittingPosition;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds->contentSize[axis] - bounds->view.size()[axis];
    if (hidden > 0) position[axis] = (bounds->view.min()[axis] - bounds->contentMin[axis]) / hidden;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  StopMovement();
  const Vector2 before = normalizedPosition();
  Place(position);
  if (normalizedPosition() != before) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::Place(Vector2 position) {
  const std::optional<Bounds> bounds = Measure();
  if (!bounds) return;
  Vector2 distance{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds->contentSize[axis] - bounds->view.size()[axis];
    const float wanted = hidden > 0 ? std::clamp(position[axis], 0.0F, 1.0F) : kFittingPosition[axis];
    distance[axis] = bounds->view.min()[axis] - wanted * hidden - bounds->contentMin[axis];
  }
  // The content's anchored position is in its parent's units, which are the view's when the view holds it.
  content->anchoredPosition += distance;
}

Vector2 ScrollRect::Move(Vector2 distance) {
  if (!content) return {0, 0};
  if (!horizontal) distance.x = 0;
  if (!vertical) distance.y = 0;
  const Vector2 from = content->anchoredPosition;
  content->anchoredPosition += distance;
  if (movementType == MovementType::Clamped) Place(normalizedPosition());
  return content->anchoredPosition - from;
}

void ScrollRect::MoveBy(Vector2 distance) {
  const Vector2 before = normalizedPosition();
  Move(distance);
  if (normalizedPosition() != before) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _dragging = true;
  _draggedSinceUpdate = {0, 0};
  StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!_dragging || data.button != PointerButton::Left) return;
  const Transform& view = this->view();
  const Vector2 from(view.InverseTransformPoint({data.position - data.delta, 0}));
  const Vector2 to(view.InverseTransformPoint({data.position, 0}));
  const Vector2 before = normalizedPosition();
  _draggedSinceUpdate += Move(to - from);
  if (normalizedPosition() != before) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  // A wheel turned away from the player shows what is above.
  MoveBy(Vector2(-data.scrollDelta.x, -data.scrollDelta.y) * scrollSensitivity);
}

void ScrollRect::Update() {
  const float seconds = Time::unscaledDeltaTime();
  if (seconds <= 0) return;
  if (_dragging) {
    _velocity = FollowDragVelocity(_velocity, _draggedSinceUpdate, seconds);
    _draggedSinceUpdate = {0, 0};
    return;
  }
  if (!inertia) StopMovement();
  if (_velocity == Vector2(0, 0)) return;
  const Vector2 wanted = _velocity * seconds;
  const Vector2 before = normalizedPosition();
  const Vector2 moved = Move(wanted);
  for (int axis = 0; axis < 2; ++axis) {
    // An edge stops the glide along its axis.
    if (std::abs(moved[axis] - wanted[axis]) > 1e-3F) _velocity[axis] = 0;
  }
  _velocity *= std::pow(std::clamp(decelerationRate, 0.0F, 1.0F), seconds);
  if (glm::length(_velocity) < kRestingSpeed) StopMovement();
  if (normalizedPosition() != before) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnDisable() {
  _dragging = false;
  StopMovement();
}

}  // namespace engine
