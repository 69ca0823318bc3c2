#include "engine/ui/scroll_position_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/ui/drag_velocity.h"

namespace engine {
namespace {

// Positions per second below which a glide stops, and how near a whole cell counts as on it.
constexpr float kRestingSpeed = 1e-3F;
constexpr float kOnCell = 1e-4F;

}  // namespace

float ScrollPositionController::maxPosition() const {
  return std::max(0.0F, static_cast<float>(dataCount - 1 + dataCountOffset) - lastItemOffset);
}

float ScrollPositionController::Bounded(float position) const {
  return movementType == MovementType::Clamped ? std::clamp(position, 0.0F, maxPosition()) : position;
}

void ScrollPositionController::JumpTo(float position) {
  _position = position;
  _velocity = 0;
  _released = false;
  _snap.reset();
}

void ScrollPositionController::MoveTo(float position) {
  if (position == _position) return;
  _position = position;
  onUpdatePosition(position);
}

void ScrollPositionController::RegisterDragListener(base::Callback<void()> onBegin, base::Callback<void()> onEnd) {
  _onBeginDrag = std::move(onBegin);
  _onEndDrag = std::move(onEnd);
}

void ScrollPositionController::RemoveDragListener() {
  _onBeginDrag = nullptr;
  _onEndDrag = nullptr;
}

void ScrollPositionController::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _dragging = true;
  _velocity = 0;
  _draggedSinceUpdate = 0;
  _snap.reset();
  Guarded([&] { _onBeginDrag(); });
}

void ScrollPositionController::OnDrag(PointerEventData& data) {
  if (!_dragging || data.button != PointerButton::Left) return;
  const Transform& view = viewport ? *viewport : transform();
  const int axis = direction == ScrollDirection::Horizontal ? 0 : 1;
  const float length = view.rect().size()[axis];
  if (!(length > 0)) return;
  const Vector2 from(view.InverseTransformPoint({data.position - data.delta, 0}));
  const Vector2 to(view.InverseTransformPoint({data.position, 0}));
  // Leftwards and upwards bring the later cells in.
  const float moved = (to - from)[axis] * (axis == 0 ? -1.0F : 1.0F) / length * scrollSensitivity;
  const float before = _position;
  MoveTo(Bounded(_position + moved));
  _draggedSinceUpdate += _position - before;
}

void ScrollPositionController::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _dragging = false;
  _released = true;
  if (!inertia) _velocity = 0;
  Guarded([&] { _onEndDrag(); });
}

void ScrollPositionController::StartSnap() {
  const float to = std::clamp(std::round(_position), 0.0F, maxPosition());
  _velocity = 0;
  if (std::abs(to - _position) > kOnCell) _snap = Snap{_position, to, 0};
}

void ScrollPositionController::Update() {
  const float seconds = Time::unscaledDeltaTime();
  if (seconds <= 0) return;
  if (_dragging) {
    _velocity = FollowDragVelocity(_velocity, _draggedSinceUpdate, seconds);
    _draggedSinceUpdate = 0;
    return;
  }
  if (_snap) {
    _snap->elapsed += seconds;
    const float done = snapDuration > 0 ? std::clamp(_snap->elapsed / snapDuration, 0.0F, 1.0F) : 1;
    const float eased = 1 - std::pow(1 - done, 3.0F);
    MoveTo(_snap->from + (_snap->to - _snap->from) * eased);
    if (done >= 1) _snap.reset();
    return;
  }
  if (inertia && _velocity != 0) {
    const float wanted = _position + _velocity * seconds;
    MoveTo(Bounded(wanted));
    // An end stops the glide.
    if (_position != wanted) _velocity = 0;
    _velocity *= std::pow(std::clamp(decelerationRate, 0.0F, 1.0F), seconds);
    if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  } else {
    _velocity = 0;
  }
  // Only a release snaps, once it has slowed down: a position that was set stays where it was set.
  if (_released && std::abs(_velocity) < snapVelocityThreshold) {
    _released = false;
    if (snapEnable) StartSnap();
  }
}

void ScrollPositionController::OnDisable() {
  _dragging = false;
  _released = false;
  _velocity = 0;
  _snap.reset();
}

}  // namespace engine
