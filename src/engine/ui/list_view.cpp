/*
 * Shows a long or endless run of items with a few copies, made by a factory on demand and pooled
 * when they scroll out of reach. UpdateItems() drives it: it recentres coordinates, recycles far
 * items, starts from an anchor if nothing is shown, fills both sides and pulls the content back
 * within the ends. Shown items sit in `_items` with consecutive indices, each starting where the
 * one before ends. Public calls change that run or the anchor, and LateUpdate() brings it up to
 * date and then steps any snap. The factory runs inside Make(), during which calls that would
 * change the run are refused.
 */
#include "engine/ui/list_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/format.h"
#include "base/scoped_value.h"
#include "engine/animation/smooth_damp.h"
#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Beyond this distance of the content from the view, the content and the items move back by it together.
constexpr float kRecentreDistance = 8192;

// Passes of making, putting away and keeping to the ends in one update; each but the last follows a move to an end.
constexpr int kUpdatePasses = 3;

// Of one move across items that are not shown; keeps the index within an int.
constexpr float kMaxSkippedItems = 1 << 24;

}  // namespace

float ListItem::size() const {
  const ListView* list = listView();
  // An item without a list is measured along axis 1.
  return transform().rect().size()[list ? list->axis() : 1];
}

int ListView::axis() const {
  return arrangement == ListArrangement::LeftToRight || arrangement == ListArrangement::RightToLeft ? 0 : 1;
}

// Turns a distance along the list into a coordinate: in a list from top to bottom, 100 further on
// is -100 in y.
float ListView::direction() const {
  return arrangement == ListArrangement::TopToBottom || arrangement == ListArrangement::RightToLeft ? -1.0F : 1.0F;
}

void ListView::OnCreate() { Bind(); }

bool ListView::Bind() {
  if (!_scroll) _scroll = sceneObject().GetComponent<ScrollRect>();
  if (!_scroll || !_scroll->content) {
    // Binding is tried again by several callers, UpdateItems() among them, so the flag keeps a
    // lasting failure from being logged in each frame.
    if (!std::exchange(_bindFailed, true)) {
      Log::Error("[ListView] " + sceneObject().path() + " has no scroll area with content beside it");
    }
    return false;
  }
  // The list keeps the content within its ends itself, along its own axis only.
  _scroll->movementType = MovementType::Unrestricted;
  // Set again at each binding, so a changed arrangement reaches the scroll area too.
  _scroll->horizontal = axis() == 0;
  _scroll->vertical = axis() == 1;
  return true;
}

// The factory is called in the middle of loops that hold references into `_items`; a call from it
// that rebuilt the run would leave them dangling.
bool ListView::Busy(const char* operation) const {
  if (_making)
    Log::Error(base::Format("[ListView] {0} cannot run while {1} makes an item", operation, sceneObject().name));
  return _making;
}

void ListView::Initialize(int itemCount, ItemFactory factory, std::optional<ListViewParams> params) {
  if (Busy("Initialize") || !Bind()) return;
  PutAwayAll();
  _factory = std::move(factory);
  _count = itemCount;
  _params = params.value_or(ListViewParams());
  // Written as a negated comparison so that NaN is replaced as well. The length is later a
  // divisor, so zero can't be let through.
  if (!(_params.defaultItemLength > 0) || !std::isfinite(_params.defaultItemLength)) {
    Log::Error(base::Format("[ListView] the default item length must be above 0, not {0}; {1} takes {2}",
                            _params.defaultItemLength, sceneObject().name, ListViewParams().defaultItemLength));
    _params.defaultItemLength = ListViewParams().defaultItemLength;
  }
  // Must be set before Restart(), as UpdateItems() does nothing until then.
  _initialized = true;
  _nearest.reset();
  _scroll->StopMovement();
  Restart({});
}

ListItem* ListView::NewItem(const std::string& templateName) {
  const auto found = std::ranges::find_if(
      itemTemplates, [&](const Handle<SceneObject>& prefab) { return prefab && prefab->name == templateName; });
  if (found == itemTemplates.end()) {
    Log::Error(base::Format("[ListView] {0} has no item template named \"{1}\"", sceneObject().name, templateName));
    return nullptr;
  }
  if (!Bind()) return nullptr;
  ListItem* item = nullptr;
  std::vector<Handle<ListItem>>& pool = _pools[templateName];
  // A pooled copy may have been destroyed meanwhile; empty handles are dropped until a live one
  // turns up or the pool runs out.
  while (!item && !pool.empty()) {
    item = pool.back().get();
    pool.pop_back();
  }
  if (!item) {
    SceneObject& copy = Instantiate(**found, _scroll->content.get());
    item = &copy.GetOrAddComponent<ListItem>();
    item->_list = this;
    item->_templateName = templateName;
  }
  item->sceneObject().SetActive(true);
  item->_index = -1;
  item->_placed = false;
  // Make() checks the factory's answer against this list and puts away whatever was taken but not
  // returned.
  _fresh.emplace_back(item);
  return item;
}

// Returns an item with its index and extent set but not yet placed, or null when the factory gives
// none, which callers take as the end of the list.
ListItem* ListView::Make(int index) {
  _fresh.clear();
  ListItem* item = nullptr;
  {
    const base::ScopedValue making(_making, true);
    Guarded([&] { item = _factory(this, index); });
  }
  // An item that is already shown must not be accepted, or it would stand in the run twice.
  const bool fresh = item && std::ranges::find(_fresh, Handle<ListItem>(item)) != _fresh.end();
  if (item && (!fresh || item->_placed)) {
    Log::Error(base::Format("[ListView] the item for index {0} of {1} is not one that NewItem just made", index,
                            sceneObject().name));
    item = nullptr;
  }
  // What the factory made and did not give goes back.
  for (const Handle<ListItem>& made : std::exchange(_fresh, {})) {
    if (made && made.get() != item) PutAway(*made);
  }
  if (!item) return nullptr;
  item->_index = index;
  const float size = item->size();
  const float extent = size + item->padding;
  item->_extent = extent;
  // Fill() advances by extents, so one of zero or less would keep it from reaching its limit. A
  // size of 40 with a gap of -50 gives -10 and is replaced by the default length; the negated
  // tests catch NaN too.
  if (!(size > 0) || !(extent > 0) || !std::isfinite(extent)) {
    Log::Error(base::Format("[ListView] item {0} of {1} (\"{2}\") is {3} long with a gap of {4}; it takes {5}", index,
                            sceneObject().name, item->_templateName, size, item->padding, _params.defaultItemLength));
    item->_extent = _params.defaultItemLength;
  }
  return item;
}

// Anchors and pivot share the content's start edge, so the anchored position is simply the signed
// distance from it. From top to bottom, a start of 100 gives edge 1 and position -100. Across the
// list the template's anchors stay as they are.
void ListView::Place(ListItem& item, float start) const {
  item._start = start;
  item._placed = true;
  Transform& rect = item.transform();
  const int along = axis();
  const float edge = direction() > 0 ? 0.0F : 1.0F;
  rect.anchorMin[along] = edge;
  rect.anchorMax[along] = edge;
  rect.pivot[along] = edge;
  rect.anchoredPosition[along] = start * direction();
  rect.anchoredPosition[1 - along] = item.crossOffset;
}

// Doesn't touch `_items`: the caller must remove or replace the entry itself. The index is lost
// here, so read it first if it is still needed.
void ListView::PutAway(ListItem& item) {
  item._placed = false;
  item._index = -1;
  item.sceneObject().SetActive(false);
  _pools[item._templateName].emplace_back(item);
}

void ListView::PutAwayAll() {
  for (const Handle<ListItem>& item : std::exchange(_items, {})) {
    if (item) PutAway(*item);
  }
}

float ListView::viewLength() const { return _scroll->view().rect().size()[axis()]; }

// Where the content's start edge lies from the view's start edge, counted along the list and in
// the view's units. From top to bottom, with the view's top at 0 and the content's at 300, it is
// -300: the list is scrolled on by 300.
float ListView::ContentShift() const {
  const Transform& view = _scroll->view();
  const Transform& content = *_scroll->content;
  const int along = axis();
  const bool forward = direction() > 0;
  const Rect contentRect = content.rect();
  Vector3 start{contentRect.center(), 0};
  start[along] = forward ? contentRect.min()[along] : contentRect.max()[along];
  const float inView = view.InverseTransformPoint(content.TransformPoint(start))[along];
  const float viewEdge = forward ? view.rect().min()[along] : view.rect().max()[along];
  return (inView - viewEdge) * direction();
}

void ListView::ShiftContent(float distance) {
  // The content's anchored position is in the view's units when the view holds it.
  _scroll->content->anchoredPosition[axis()] += distance * direction();
}

// A count of 0 gives first 0 and last -1, which StartAtAnchor() reads as an empty list. A negative
// count leaves both ends unknown until the factory refuses an index.
void ListView::ResetEnds() {
  _first = _count >= 0 ? std::optional(0) : std::nullopt;
  _last = _count >= 0 ? std::optional(_count - 1) : std::nullopt;
  _anchorRefused = false;
  _known.reset();
}

// The first live item and its place in the view, from which the run can be rebuilt without a
// visible jump. With nothing shown, the pending anchor still holds.
ListView::Anchor ListView::HeadAnchor() const {
  for (const Handle<ListItem>& item : _items) {
    if (item) return {item->_index, ViewStart(*item)};
  }
  return _anchor;
}

void ListView::Restart(Anchor anchor) {
  PutAwayAll();
  ResetEnds();
  _anchor = anchor;
  UpdateItems();
}

void ListView::Reset(bool resetPosition) {
  if (Busy("Reset") || !_initialized) return;
  ClearSnap();
  if (_scroll) _scroll->StopMovement();
  // Read before the items are put away, since that clears their indices. New items are not made
  // here but in the next update.
  const Anchor anchor = resetPosition ? Anchor() : HeadAnchor();
  PutAwayAll();
  ResetEnds();
  _anchor = anchor;
}

// The old copy goes back to its pool first, so the factory may be handed the same one again. The
// new item keeps the old start but may differ in length, so callers must run Rechain() afterwards.
bool ListView::Remake(size_t place) {
  ListItem& old = *_items[place];
  const int index = old._index;
  const float start = old._start;
  PutAway(old);
  ListItem* item = Make(index);
  if (!item) {
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(place));
    return false;
  }
  Place(*item, start);
  _items[place] = item;
  return true;
}

void ListView::Rechain(size_t from) {
  // The first item has none before it and stays put. If its extent grows from 50 to 80, the second
  // moves from 50 to 80 and the rest follow.
  for (size_t place = std::max<size_t>(from, 1); place < _items.size(); ++place) {
    const ListItem& before = *_items[place - 1];
    Place(*_items[place], before._start + before._extent);
  }
}

void ListView::RefreshItem(int index) {
  if (Busy("RefreshItem") || !_initialized) return;
  DropDestroyed();
  if (!ShownItem(index)) return;
  // Needed if the refused item is the first one: the run is then empty, and UpdateItems() restarts
  // here, held to the new last index.
  const Anchor anchor = HeadAnchor();
  const auto place = static_cast<size_t>(index - _items.front()->_index);
  if (!Remake(place)) {
    // The list now ends before this index.
    while (_items.size() > place) {
      PutAway(*_items.back());
      _items.pop_back();
    }
    _last = index - 1;
    _anchor = anchor;
  }
  Rechain(place);
  UpdateItems();
}

void ListView::RefreshShownItems() {
  if (Busy("RefreshShownItems") || !_initialized) return;
  DropDestroyed();
  const Anchor anchor = HeadAnchor();
  for (size_t place = 0; place < _items.size(); ++place) {
    if (!Remake(place)) {
      while (_items.size() > place) {
        PutAway(*_items.back());
        _items.pop_back();
      }
      break;
    }
  }
  if (_items.empty()) return Restart(anchor);
  Rechain(0);
  // Ends found through a refusal are forgotten, so Fill() asks the factory again and items added
  // since can appear.
  ResetEnds();
  UpdateItems();
}

void ListView::RefreshShownItemsFrom(int firstIndex) {
  if (Busy("RefreshShownItemsFrom") || !_initialized) return;
  // The given index takes the place in the view of the item that stood first.
  Restart({firstIndex, HeadAnchor().offset});
}

void ListView::MoveTo(int index, float offset) {
  if (Busy("MoveTo") || !_initialized) return;
  ClearSnap();
  if (_scroll) _scroll->StopMovement();
  Restart({index, offset});
}

ListItem* ListView::ShownItem(int index) const {
  if (_items.empty() || !_items.front()) return nullptr;
  // Indices in the run are consecutive, so the distance from the first is the position. 64 bits
  // keep the subtraction from overflowing for extreme indices.
  const int64_t place = int64_t{index} - _items.front()->_index;
  if (place < 0 || place >= static_cast<int64_t>(_items.size())) return nullptr;
  return _items[static_cast<size_t>(place)].get();
}

std::vector<ListItem*> ListView::shownItems() const {
  std::vector<ListItem*> shown;
  for (const Handle<ListItem>& item : _items) {
    if (item) shown.push_back(item.get());
  }
  return shown;
}

Vector2 ListView::ItemCornerInView(const ListItem& item, int corner) const {
  if (!_scroll) return {0, 0};
  const Transform& view = _scroll->view();
  const Vector2 local(view.InverseTransformPoint(item.transform().WorldCorners()[std::clamp(corner, 0, 3)]));
  const Rect rect = view.rect();
  // Measured from the view's top left corner, so y is negative for points below the top.
  return local - Vector2(rect.x, rect.max().y);
}

// The update steps use the handles unchecked and count on consecutive indices. One destroyed item
// breaks both, so the whole run is put away and rebuilt from the first live item.
void ListView::DropDestroyed() {
  if (std::ranges::all_of(_items, [](const Handle<ListItem>& item) { return static_cast<bool>(item); })) return;
  const Anchor anchor = HeadAnchor();
  PutAwayAll();
  _anchor = anchor;
}

void ListView::Recentre() {
  const float shift = ContentShift();
  if (std::abs(shift) < kRecentreDistance) return;
  // The two moves cancel out in the view: at a shift of -9000 the content moves on by 9000 and an
  // item's start goes from 9100 to 100. Small coordinates keep float precision.
  ShiftContent(-shift);
  for (const Handle<ListItem>& item : _items) Place(*item, item->_start + shift);
}

void ListView::Recycle() {
  const float length = viewLength();
  // One item is kept however far away it is, because its index and place are what the guess below
  // starts from.
  while (_items.size() > 1 && ViewStart(*_items.front()) + _items.front()->_extent < -_params.recycleDistanceHead) {
    PutAway(*_items.front());
    _items.pop_front();
  }
  while (_items.size() > 1 && ViewStart(*_items.back()) > length + _params.recycleDistanceTail) {
    PutAway(*_items.back());
    _items.pop_back();
  }
  if (_items.size() != 1) return;
  // A move past every shown item: guess the index that the view reached from the default length.
  const ListItem& only = *_items.front();
  const float start = ViewStart(only);
  const float length0 = _params.defaultItemLength;
  // No further than the end, where it is known, which then stands at its guessed place.
  const auto skip = [&](float distance, std::optional<int> end) {
    // One less than the distance, as the anchor adds 1 itself: from item 10 with the end at 50, at
    // most 39 are skipped, giving 10 + 1 + 39 = 50.
    const float most = end ? static_cast<float>(std::abs(int64_t{*end} - only._index) - 1) : kMaxSkippedItems;
    return std::min({std::floor(distance / length0), most, kMaxSkippedItems});
  };
  Anchor anchor;
  // If item 10 ends 1050 before the view and the default length is 100, 10 items are skipped and
  // the anchor is item 21 at -1050 + 1000 = -50.
  if (start + only._extent < -_params.recycleDistanceHead && HasAfter(only._index)) {
    const float skipped = skip(-(start + only._extent), _last);
    anchor = {only._index + 1 + static_cast<int>(skipped), start + only._extent + skipped * length0};
  } else if (start > length + _params.recycleDistanceTail && HasBefore(only._index)) {
    const float skipped = skip(start, _first);
    anchor = {only._index - 1 - static_cast<int>(skipped), start - (skipped + 1) * length0};
  } else {
    return;
  }
  // Remembers an index that surely exists, in case the factory refuses the guess. It is stored
  // before PutAwayAll(), which resets the item's index to -1.
  _known = only._index;
  PutAwayAll();
  _anchor = anchor;
}

ListItem* ListView::MakeTowardsKnown(int refused) {
  // The list ends between the item last shown and the guess: the factory finds the end by halves.
  int has = *std::exchange(_known, std::nullopt);
  int lacks = refused;
  // With 10 shown, 21 refused and the list ending at 17, it tries 15, 18, 16 and 17 and stops with
  // 17 and 18 side by side. The absolute difference lets it search towards the head in the same
  // way.
  while (std::abs(int64_t{lacks} - has) > 1) {
    const int middle = static_cast<int>((int64_t{has} + lacks) / 2);
    if (ListItem* probe = Make(middle)) {
      PutAway(*probe);
      has = middle;
    } else {
      lacks = middle;
    }
  }
  (lacks > has ? _last : _first) = has;
  return Make(has);
}

bool ListView::StartAtAnchor() {
  // Keeps the factory from being asked for the same refused index in every frame; ResetEnds()
  // lifts this.
  if (_anchorRefused) return false;
  int index = _anchor.index;
  if (_first) index = std::max(index, *_first);
  if (_last) index = std::min(index, *_last);
  if (_first && _last && *_first > *_last) return false;
  ListItem* item = Make(index);
  if (!item && _known) item = MakeTowardsKnown(index);
  _known.reset();
  if (!item) {
    _anchorRefused = true;
    return false;
  }
  // The anchor's offset counts from the view, an item's start from the content: offset 0 at a
  // shift of -300 gives start 300.
  Place(*item, _anchor.offset - ContentShift());
  _items.emplace_back(item);
  return true;
}

// Needs at least one item in the run. It grows the head and then the tail until each passes its
// margin or the factory refuses, which fixes that end so that it isn't asked again.
void ListView::Fill() {
  const float length = viewLength();
  while (HasBefore(_items.front()->_index) && ViewStart(*_items.front()) > -_params.newDistanceHead) {
    const ListItem& front = *_items.front();
    ListItem* item = Make(front._index - 1);
    if (!item) {
      _first = front._index;
      break;
    }
    // The new item must end where the front one starts, so its start may well be negative: 50 long
    // before a front at 0 gives -50.
    Place(*item, front._start - item->_extent);
    _items.emplace_front(item);
  }
  while (HasAfter(_items.back()->_index) &&
         ViewStart(*_items.back()) + _items.back()->_extent < length + _params.newDistanceTail) {
    const ListItem& back = *_items.back();
    ListItem* item = Make(back._index + 1);
    if (!item) {
      _last = back._index;
      break;
    }
    Place(*item, back._start + back._extent);
    _items.emplace_back(item);
  }
}

std::pair<float, float> ListView::Reach() const {
  const ListItem& front = *_items.front();
  const ListItem& back = *_items.back();
  const float runStart = ViewStart(front);
  // The size without the gap, so the last item can rest against the view's end.
  const float runEnd = ViewStart(back) + back.size();
  const bool headShown = !HasBefore(front._index);
  const bool tailShown = !HasAfter(back._index);
  const float length = viewLength();
  // A run shorter than the view keeps to its start.
  if (headShown && tailShown && runEnd - runStart <= length) return {-runStart, -runStart};
  // The least and most the content may shift. An end that isn't shown sets no limit; a last item
  // ending at 180 in a view of 200 asks for at least 20.
  return {tailShown ? length - runEnd : -kInfinity, headShown ? -runStart : kInfinity};
}

float ListView::EndCorrection() const {
  const auto [least, most] = Reach();
  // Zero while the content is within its ends, otherwise the smallest move back: a first item 40
  // past the view's start gives -40.
  return std::clamp(0.0F, least, most);
}

void ListView::UpdateItems() {
  if (!_initialized || _making || !Bind()) return;
  DropDestroyed();
  // A correction can open new room. With items of 50 in a view of 200, moving to the last item at
  // offset 0 ends the run at 50; the content shifts by 150 and the next pass fills the space
  // before it.
  for (int pass = 0; pass < kUpdatePasses; ++pass) {
    Recentre();
    Recycle();
    if (_items.empty() && !StartAtAnchor()) return;
    Fill();
    const float correction = EndCorrection();
    if (std::abs(correction) < 1e-3F) return;
    ShiftContent(correction);
    Vector2 velocity = _scroll->velocity();
    // Leftover speed would push the content past the end again; the other axis keeps its own.
    velocity[axis()] = 0;
    _scroll->SetVelocity(velocity);
  }
}

// How far the content must move for the item's snap point to meet the view's. With both pivots at
// 0.5, a view of 200 and an item of 50 at 100, it is 100 - 125 = -25. In reversed directions the
// pivots are mirrored, so both count from the list's start.
float ListView::SnapDistance(const ListItem& item) const {
  const int along = axis();
  const auto fromStart = [&](Vector2 pivot) { return direction() > 0 ? pivot[along] : 1 - pivot[along]; };
  return fromStart(viewSnapPivot) * viewLength() - (ViewStart(item) + fromStart(itemSnapPivot) * item.size());
}

std::optional<float> ListView::SnapDistance(int index) const {
  if (_items.empty()) return std::nullopt;
  if (const ListItem* item = ShownItem(index)) return SnapDistance(*item);
  // Items not shown are guessed at the default length past the nearest shown one.
  const ListItem& front = *_items.front();
  const ListItem& back = *_items.back();
  const float length0 = _params.defaultItemLength;
  // Earlier items need a larger shift: if item 10 is at -20 and the default length is 100, item 7
  // is guessed at -20 + 300 = 280.
  if (index < front._index) {
    return HasBefore(front._index) ? std::optional(SnapDistance(front) + (front._index - index) * length0)
                                   : std::nullopt;
  }
  return HasAfter(back._index) ? std::optional(SnapDistance(back) - (index - back._index) * length0) : std::nullopt;
}

void ListView::UpdateSnapNearest() {
  if (!itemSnapEnable || _items.empty()) return;
  ListItem* nearest = nullptr;
  float best = kInfinity;
  for (const Handle<ListItem>& item : _items) {
    const float distance = std::abs(SnapDistance(*item));
    if (distance < best) {
      best = distance;
      nearest = item.get();
    }
  }
  // The event is raised on a change of index, not in each frame; on equal distances the earlier
  // item stays.
  if (!nearest || nearest->_index == _nearest) return;
  _nearest = nearest->_index;
  Guarded([&] { onSnapNearestChanged(this, nearest); });
}

void ListView::SnapTo(int index, float speed) {
  if (!_initialized) return;
  // The inner std::max keeps the bounds in order for an empty list. With an unknown count the
  // index stays as given, and StepSnap() brings it back if it lies beyond an end.
  if (_count >= 0) index = std::clamp(index, 0, std::max(_count - 1, 0));
  _snapTarget = index;
  _snapSpeed = speed;
  _snapVelocity = 0;
  if (_scroll) _scroll->StopMovement();
}

void ListView::ClearSnap() {
  _snapTarget.reset();
  _snapVelocity = 0;
}

// Returns true when a snap step was applied, which tells LateUpdate() to update the items again.
bool ListView::StepSnap(float seconds) {
  if (_items.empty()) return false;
  const float along = _scroll->velocity()[axis()];
  if (!_snapTarget && itemSnapEnable && _nearest && std::abs(along) < _params.snapSpeedThreshold) {
    const std::optional<float> distance = SnapDistance(*_nearest);
    const auto [least, most] = Reach();
    // Limited to what the ends allow: an item near an end may never reach its snap point, and
    // without the limit a finished snap would start again in each frame.
    if (distance && std::abs(std::clamp(*distance, least, most)) > _params.snapFinishThreshold) {
      _snapTarget = _nearest;
      _snapSpeed = kDefaultSnapSpeed;
      _snapVelocity = 0;
    }
  }
  if (!_snapTarget) return false;
  _scroll->StopMovement();
  const std::optional<float> distance = SnapDistance(*_snapTarget);
  if (!distance) {
    // Beyond the list's end: the end is where it snaps.
    _snapTarget = *_snapTarget < _items.front()->_index ? _items.front()->_index : _items.back()->_index;
    return false;
  }
  const auto [least, most] = Reach();
  const float remaining = std::clamp(*distance, least, most);
  // The remaining distance is eased to 0 and the content moves by the difference: from 100 to 80
  // it shifts by 20. A speed of 0 or less means no speed limit.
  float next =
      SmoothDamp(remaining, 0, _snapVelocity, _params.snapSmoothTime, seconds, _snapSpeed > 0 ? _snapSpeed : kInfinity);
  const bool done = std::abs(next) <= _params.snapFinishThreshold;
  if (done) next = 0;
  ShiftContent(remaining - next);
  if (done) {
    // Cleared before the handler runs, so a new snap that the handler starts is kept.
    const int target = *std::exchange(_snapTarget, std::nullopt);
    _snapVelocity = 0;
    if (ListItem* item = ShownItem(target)) Guarded([&] { onSnapFinished(this, item); });
  }
  return true;
}

void ListView::LateUpdate() {
  if (!_initialized) return;
  // Items must be up to date before the snap, which measures its distance from them.
  UpdateItems();
  UpdateSnapNearest();
  if (!_dragging && StepSnap(Time::unscaledDeltaTime())) {
    UpdateItems();
    UpdateSnapNearest();
  }
}

void ListView::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _dragging = true;
  ClearSnap();
}

void ListView::OnDrag(PointerEventData&) {}

void ListView::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  _dragging = false;
  onEndDrag();
}

}  // namespace engine
