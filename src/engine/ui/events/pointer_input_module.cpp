/*
 * Turns the mouse's state into pointer events, one pass for each call of Process. A pass refreshes
 * the pointer's data, raycasts at its position and then runs the press, hover, drag and scroll
 * steps in that order. The steps share the data: a press stores the targets that the drag and the
 * release use later, and the hover step keeps the list of entered objects.
 */
#include "engine/ui/events/pointer_input_module.h"

#include <algorithm>
#include <utility>

#include "engine/system/time.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

const PointerInput& Device() {
  static const PointerInput device;
  return device;
}

// The nearest object that both are, or are below.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* at = &a->transform(); at; at = at->parent()) {
    if (b->transform().IsChildOf(*at)) return &at->sceneObject();
  }
  return nullptr;
}

}  // namespace

const PointerInput& PointerInputModule::input() const {
  PointerInput* source = inputOverride();
  return source ? *source : Device();
}

PointerInput* PointerInputModule::inputOverride() const {
  // An override that is a reflect::Object counts only while _overrideLife holds. One of another
  // kind is used until it is replaced, so its owner must clear it before destroying it.
  return _override && (!_overrideIsObject || _overrideLife) ? _override : nullptr;
}

void PointerInputModule::SetInputOverride(PointerInput* source) {
  _override = source;
  auto* object = dynamic_cast<reflect::Object*>(source);
  _overrideIsObject = object != nullptr;
  _overrideLife = object;
}

PointerEventData* PointerInputModule::GetPointerData(int id) const {
  const auto found = _pointerData.find(id);
  return found == _pointerData.end() ? nullptr : found->second.get();
}

void PointerInputModule::Process() {
  const PointerInput& source = input();
  EventSystem* events = sceneObject().GetComponent<EventSystem>();
  if (!events || !source.mousePresent()) return;

  std::shared_ptr<PointerEventData>& slot = _pointerData[PointerEventData::kLeftButton];
  const bool fresh = !slot;
  if (fresh) slot = std::make_shared<PointerEventData>();
  // Handlers may change the table; the data stays alive for this pass.
  const std::shared_ptr<PointerEventData> data = slot;
  const Vector2 position = source.mousePosition();
  // Taken before the old position is overwritten. The first pass has no old position, and a zero
  // delta keeps it from looking like a jump from the corner.
  data->delta = fresh ? Vector2(0, 0) : position - data->position;
  data->position = position;
  data->scrollDelta = source.mouseScrollDelta();
  data->button = PointerButton::Left;
  data->used = false;

  events->RaycastAll(*data, _hits);
  data->pointerCurrentRaycast = _hits.empty() ? RaycastResult() : _hits.front();
  _hits.clear();  // Their weak references would hold on to the memory of objects destroyed later.
  SceneObject* over = data->pointerCurrentRaycast.sceneObject.get();

  // Runs before the drag step: a press zeroes the delta, so no drag starts in that frame, and a
  // release clears pointerDrag, so no OnDrag follows OnEndDrag.
  ProcessPress(*data, source.GetMouseButtonDown(0), source.GetMouseButtonUp(0), over);
  HandleEnterAndExit(*data, over);
  ProcessDrag(*data);
  if (data->scrollDelta != Vector2(0, 0)) events::ExecuteHierarchy<ScrollHandler>(over, *data);
}

void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, SceneObject* over) {
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Brings the hover up to date first, so that an object hears OnPointerEnter before
    // OnPointerDown.
    HandleEnterAndExit(data, over);

    SceneObject* clickHandler = events::HandlerOf<PointerClickHandler>(over);
    SceneObject* target = events::ExecuteHierarchy<PointerDownHandler>(over, data);
    // An object that handles clicks but not presses still becomes the press target, which lets its
    // clicks be counted.
    if (!target) target = clickHandler;
    const double now = Time::unscaledTime();
    // Times run from press to press: a third quick press on the same target gives a count of 3.
    const bool again = target && target == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = target;
    data.rawPointerPress = over;
    data.pointerClick = clickHandler;
    data.pointerDrag = events::HandlerOf<DragHandler>(over);
    if (data.pointerDrag) events::Execute<InitializePotentialDragHandler>(data.pointerDrag.get(), data);
  }
  if (released) {
    // Goes out before the click, so a Button has left its pressed state when onClick is raised.
    events::Execute<PointerUpHandler>(data.pointerPress.get(), data);
    SceneObject* clickHandler = events::HandlerOf<PointerClickHandler>(over);
    // Compares the click handlers, not the objects hit: pressing a button's label and releasing on
    // its background still clicks the button.
    if (data.pointerClick && data.pointerClick.get() == clickHandler && data.eligibleForClick) {
      events::Execute<PointerClickHandler>(clickHandler, data);
    }
    const bool dragged = data.pointerDrag && data.dragging;
    // OnDrop comes before OnEndDrag, while pointerDrag still tells the receiver what was dragged.
    if (dragged) events::ExecuteHierarchy<DropHandler>(over, data);
    data.eligibleForClick = false;
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (dragged) events::Execute<EndDragHandler>(data.pointerDrag.get(), data);
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (over != data.pointerEnter.get()) {
      // Exits the whole old chain and enters the new one afresh, shared parents included.
      HandleEnterAndExit(data, nullptr);
      HandleEnterAndExit(data, over);
    }
  }
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  const auto* events = sceneObject().GetComponent<EventSystem>();
  const float threshold = events ? static_cast<float>(events->pixelDragThreshold) : 0;
  const Vector2 moved = data.position - data.pressPosition;
  // Compares squares, which needs no root: a move of 6 by 8 pixels gives 100 and just reaches a
  // threshold of 10.
  if (!data.dragging && (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold)) {
    events::Execute<BeginDragHandler>(data.pointerDrag.get(), data);
    data.dragging = true;
  }
  if (!data.dragging) return;
  // Once it drags, the press no longer counts.
  if (data.pointerPress != data.pointerDrag) {
    // For a button inside a draggable parent, the button gets its OnPointerUp now and the later
    // release does not click it.
    events::Execute<PointerUpHandler>(data.pointerPress.get(), data);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  events::Execute<DragHandler>(data.pointerDrag.get(), data);
}

void PointerInputModule::HandleEnterAndExit(PointerEventData& data, SceneObject* entered) {
  if (!entered || !data.pointerEnter) {
    // The list is emptied before the handlers run, so they cannot disturb the loop. This also
    // covers a pointerEnter whose object is gone: the others in the list still get their exit.
    for (const Handle<SceneObject>& hovered : std::exchange(data.hovered, {})) {
      events::Execute<PointerExitHandler>(hovered.get(), data);
    }
    if (!entered) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == entered) return;
  SceneObject* root = CommonRoot(data.pointerEnter.get(), entered);
  if (SceneObject* left = data.pointerEnter.get()) {
    // Stops at the common root: moving between two siblings sends an exit to one and an enter to
    // the other, and their parent hears nothing.
    for (Transform* at = &left->transform(); at && &at->sceneObject() != root; at = at->parent()) {
      events::Execute<PointerExitHandler>(&at->sceneObject(), data);
      std::erase(data.hovered, Handle<SceneObject>(at->sceneObject()));
    }
  }
  data.pointerEnter = entered;
  for (Transform* at = &entered->transform(); at && &at->sceneObject() != root; at = at->parent()) {
    events::Execute<PointerEnterHandler>(&at->sceneObject(), data);
    data.hovered.emplace_back(at->sceneObject());
  }
}

}  // namespace engine
