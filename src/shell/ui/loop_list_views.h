// The recycling list view as scripts and templates use it: one kind passes drags on to script functions before it
// handles them itself, the other takes its initialisation parameters from the script before it starts.
#pragma once

#include "base/callback.h"
#include "engine/ui/list_view.h"

namespace shell {

class UILoopListView final : public engine::ListView {
 public:
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  // Each called first, when set; a failing one does not keep the list from its own handling.
  base::Callback<void(engine::PointerEventData*)> mOtherOnBeginDragAction;
  base::Callback<void(engine::PointerEventData*)> mOtherOnDragingAction;
  base::Callback<void(engine::PointerEventData*)> mOtherOnEndDragAction;
};

class PavexUILoopListView final : public engine::ListView {
 public:
  // The defaults with these eight values; distances and sizes in the view's units, speeds per second.
  void PrepareParams(float mDistanceForRecycle0, float mDistanceForNew0, float mDistanceForRecycle1,
                     float mDistanceForNew1, float mSmoothDumpRate, float mSnapFinishThreshold, float mSnapVecThreshold,
                     float mItemDefaultWithPaddingSize);
  // Starts the list with the prepared parameters, or the defaults.
  void InitListView(int itemTotalCount, ItemFactory onGetItemByIndex);
  void ResetListView();
  void RefreshItemByItemIndex(int itemIndex) { RefreshItem(itemIndex); }
  void RefreshAllShownItemWithFirstIndex(int firstItemIndex) { RefreshShownItemsFrom(firstItemIndex); }
  void SetSnapTargetItemIndex(int itemIndex) { SnapTo(itemIndex); }
  void MovePanelToItemIndex(int itemIndex, float offset) { MoveTo(itemIndex, offset); }

  bool HasInit = false;

 private:
  engine::ListViewParams _initParam;
};

}  // namespace shell
