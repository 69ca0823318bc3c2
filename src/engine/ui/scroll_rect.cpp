#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Where the content stands along an axis where it fits: top for y, left for x.
constexpr Vector2 kFittingPosition{0, 1};

}  // namespace

const Transform& ScrollRect::View() const { return viewport ? *viewport : transform(); }

std::optional<ScrollRect::Bounds> ScrollRect::Measure() const {
  if (!content) return std::nullopt;
  const Transform& view = View();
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

void ScrollRect::MoveBy(Vector2 distance) {
  if (!content) return;
  if (!horizontal) distance.x = 0;
  if (!vertical) distance.y = 0;
  const Vector2 before = normalizedPosition();
  content->anchoredPosition += distance;
  Place(normalizedPosition());
  if (normalizedPosition() != before) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  const Transform& view = View();
  const Vector2 from(view.InverseTransformPoint({data.position - data.delta, 0}));
  const Vector2 to(view.InverseTransformPoint({data.position, 0}));
  MoveBy(to - from);
}

void ScrollRect::OnScroll(PointerEventData& data) {
  // A wheel turned away from the player shows what is above.
  MoveBy(Vector2(-data.scrollDelta.x, -data.scrollDelta.y) * scrollSensitivity);
}

}  // namespace engine
