// A list of many items shown with few objects. It sits on a scroll area and asks a factory for the items that come
// within reach of the view; the factory fills a copy of one of the list's named templates (`NewItem`) and gives it.
// Items that scroll out of reach are put away and shown again for other indices. Items may differ in length: each is
// measured once it is made, and items not yet made count as `defaultItemLength` when the list must guess how far away
// an index is. The list keeps its content within its ends itself. With snapping, an item that the list is let go
// near comes to rest at the view's snap point; the item nearest that point is followed as the list moves.
//
// Distances run along the list from the view's start edge: the top for `TopToBottom`, the left for `LeftToRight`.
// The content is moved back now and then, so that positions stay small however far the list scrolls. Main thread.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/callback.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/list_item.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

enum class ListArrangement { TopToBottom, BottomToTop, LeftToRight, RightToLeft };

// How far beyond the view a list makes and keeps items, and how it snaps. The distances to put items away should
// exceed those to make them, or items near the edges are made and put away again each frame.
struct ListViewParams {
  float recycleDistanceHead = 300;  // Beyond the start edge: an item that ends farther out is put away.
  float newDistanceHead = 200;      // Beyond the start edge: items are made until they reach this far.
  float recycleDistanceTail = 300;  // The same beyond the end edge.
  float newDistanceTail = 200;
  float snapSmoothTime = 0.15F;      // Seconds, roughly, that a snap takes to settle.
  float snapFinishThreshold = 0.5F;  // Units from its place at which a snapping item is set there.
  float snapSpeedThreshold = 145;    // Units per second under which a list that is let go snaps.
  float defaultItemLength = 20;      // Gap included.
};

class ListView : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  // Gives the item for an index, or nothing where the list ends there.
  using ItemFactory = base::Callback<ListItem*(ListView*, int)>;

  static constexpr float kDefaultSnapSpeed = 5000;  // Units per second.

  // Puts every item away and starts again at the first index. With a count below 0 the list has no bounds, and the
  // factory ends it where it gives no item.
  void Initialize(int itemCount, ItemFactory factory, std::optional<ListViewParams> params = std::nullopt);
  bool initialized() const { return _initialized; }
  int itemCount() const { return _count; }
  const ListViewParams& params() const { return _params; }

  // A copy of the template of that name, perhaps one put away before, active; for the factory to fill and give.
  ListItem* NewItem(const std::string& templateName);

  // Puts every item away; the next update makes them again, from the first index when `resetPosition`.
  void Reset(bool resetPosition = true);
  // Asks the factory again for an item that is shown, or for every one; the items after it follow its new length.
  void RefreshItem(int index);
  void RefreshShownItems();
  // Shows `firstIndex` and those after it from where the first shown item is.
  void RefreshShownItemsFrom(int firstIndex);
  // Shows the item with its start edge `offset` past the view's start edge, within the list's ends.
  void MoveTo(int index, float offset);

  // Brings the item to the snap point at up to `speed`; within the list's ends, and a bounded list's indices.
  void SnapTo(int index, float speed = kDefaultSnapSpeed);
  void ClearSnap();
  // -1 before any item is shown, and without snapping.
  int snapNearestIndex() const { return _nearest.value_or(-1); }

  ListItem* ShownItem(int index) const;
  // In the order of their indices.
  std::vector<ListItem*> shownItems() const;
  // A corner of the item (0 bottom left, 1 top left, 2 top right, 3 bottom right) from the view's top left corner.
  Vector2 ItemCornerInView(const ListItem& item, int corner) const;

  ScrollRect* scrollRect() const { return _scroll.get(); }
  bool dragging() const { return _dragging; }
  // 0 along x, 1 along y.
  int axis() const;

  // Makes and puts away items for where the content stands; each late update does it.
  void UpdateItems();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  ListArrangement arrangement = ListArrangement::TopToBottom;
  std::vector<Handle<SceneObject>> itemTemplates;  // Named by their objects.
  bool itemSnapEnable = false;
  // Points of the view and of an item, from (0, 0) at the bottom left to (1, 1), that snapping brings together.
  Vector2 viewSnapPivot{0.5F, 0.5F};
  Vector2 itemSnapPivot{0.5F, 0.5F};
  base::Callback<void(ListView*, ListItem*)> onSnapNearestChanged;
  base::Callback<void(ListView*, ListItem*)> onSnapFinished;
  base::Callback<void()> onEndDrag;  // After the list's own handling.

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  // Where items are made from when none is shown: an index and the distance of its start from the view's start.
  struct Anchor {
    int index = 0;
    float offset = 0;
  };

  bool Bind();
  bool Busy(const char* operation) const;
  float direction() const;
  float viewLength() const;
  // Of the content's start edge from the view's.
  float ContentShift() const;
  void ShiftContent(float distance);
  float ViewStart(const ListItem& item) const { return item._start + ContentShift(); }

  bool HasBefore(int index) const { return !_first || index > *_first; }
  bool HasAfter(int index) const { return !_last || index < *_last; }
  void ResetEnds();
  Anchor HeadAnchor() const;
  void Restart(Anchor anchor);

  ListItem* Make(int index);
  void Place(ListItem& item, float start) const;
  void PutAway(ListItem& item);
  void PutAwayAll();
  // Makes the item at this place of the shown ones again; false when the factory now gives none.
  bool Remake(size_t place);
  void Rechain(size_t from);

  void DropDestroyed();
  void Recentre();
  void Recycle();
  bool StartAtAnchor();
  // After a guess that the factory refused.
  ListItem* MakeTowardsKnown(int refused);
  void Fill();
  // How far the content must move to stay within the ends that are shown.
  float EndCorrection() const;
  // How far the content may move: from the first to the second.
  std::pair<float, float> Reach() const;

  // How far the content must move for the item to sit at the snap point.
  float SnapDistance(const ListItem& item) const;
  std::optional<float> SnapDistance(int index) const;
  void UpdateSnapNearest();
  // Answers whether it moved the content.
  bool StepSnap(float seconds);

  Handle<ScrollRect> _scroll;
  std::deque<Handle<ListItem>> _items;
  std::unordered_map<std::string, std::vector<Handle<ListItem>>> _pools;
  std::vector<Handle<ListItem>> _fresh;  // Made by `NewItem` during the factory's call.
  ItemFactory _factory;
  ListViewParams _params;
  int _count = 0;
  bool _initialized = false;
  bool _making = false;
  bool _bindFailed = false;
  Anchor _anchor;
  bool _anchorRefused = false;
  std::optional<int> _known;  // An index that had an item, when the anchor is a guess away from it.
  std::optional<int> _first;  // The ends, once known.
  std::optional<int> _last;
  std::optional<int> _nearest;
  std::optional<int> _snapTarget;
  float _snapSpeed = kDefaultSnapSpeed;
  float _snapVelocity = 0;
  bool _dragging = false;
};

}  // namespace engine
