/*
 * Adds script hooks for drags to the recycling list view, and start parameters that are kept until
 * the list is initialised. A drag event runs the script function first, then the base handling.
 * PrepareParams has to come before InitListView, which passes on the values stored at that moment.
 */
#include "shell/ui/loop_list_views.h"

#include "engine/system/log.h"

namespace shell {

void UILoopListView::OnBeginDrag(engine::PointerEventData& data) {
  engine::Guarded([&] { mOtherOnBeginDragAction(&data); });
  ListView::OnBeginDrag(data);
}

void UILoopListView::OnDrag(engine::PointerEventData& data) {
  engine::Guarded([&] { mOtherOnDragingAction(&data); });
  ListView::OnDrag(data);
}

void UILoopListView::OnEndDrag(engine::PointerEventData& data) {
  engine::Guarded([&] { mOtherOnEndDragAction(&data); });
  ListView::OnEndDrag(data);
}

void PavexUILoopListView::PrepareParams(float mDistanceForRecycle0, float mDistanceForNew0, float mDistanceForRecycle1,
                                        float mDistanceForNew1, float mSmoothDumpRate, float mSnapFinishThreshold,
                                        float mSnapVecThreshold, float mItemDefaultWithPaddingSize) {
  // Replaces the whole set, so fields not named here return to their defaults and nothing from an
  // earlier call remains.
  _initParam = {
      .recycleDistanceHead = mDistanceForRecycle0,
      .newDistanceHead = mDistanceForNew0,
      .recycleDistanceTail = mDistanceForRecycle1,
      .newDistanceTail = mDistanceForNew1,
      .snapSmoothTime = mSmoothDumpRate,
      .snapFinishThreshold = mSnapFinishThreshold,
      .snapSpeedThreshold = mSnapVecThreshold,
      .defaultItemLength = mItemDefaultWithPaddingSize,
  };
}

void PavexUILoopListView::InitListView(int itemTotalCount, ItemFactory onGetItemByIndex) {
  Initialize(itemTotalCount, std::move(onGetItemByIndex), _initParam);
  HasInit = true;
}

void PavexUILoopListView::ResetListView() {
  Reset();
  // _initParam stays, so the next InitListView starts with the same values.
  HasInit = false;
}

}  // namespace shell
