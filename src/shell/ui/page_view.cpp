#include "shell/ui/page_view.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace shell {

void UIPageView::OnCreate() { m_loopListView = sceneObject().GetComponent<UILoopListView>(); }

void UIPageView::InitialPageView() {
  if (!m_loopListView || isInitialize) return;
  UILoopListView& list = *m_loopListView;
  const std::weak_ptr<reflect::Object> weak = weak_from_this();
  const auto self = [weak]() { return std::static_pointer_cast<UIPageView>(weak.lock()); };
  list.Initialize(
      PageCount,
      [self](engine::ListView* from, int index) -> engine::ListItem* {
        const auto view = self();
        return view && from ? view->MakePage(*from, index) : nullptr;
      },
      std::nullopt);
  list.onSnapNearestChanged = [self](engine::ListView* from, engine::ListItem*) {
    if (const auto view = self(); view && from) view->mOnSnapNearestChanged(from->snapNearestIndex());
  };
  list.onEndDrag = [self] {
    if (const auto view = self()) view->OnListEndDrag();
  };
  isInitialize = true;
}

engine::ListItem* UIPageView::MakePage(engine::ListView& list, int index) {
  if (PageCount != -1 && (index < 0 || index >= PageCount)) return nullptr;
  engine::ListItem* item = list.NewItem(PrefabName);
  // A page that the script fails to fill is still a page: the list goes on past it.
  if (item) engine::Guarded([&] { mOnUpdateCellContent(item, index); });
  return item;
}

void UIPageView::OnListEndDrag() {
  if (!m_loopListView) return;
  engine::ListView& list = *m_loopListView;
  const int index = list.snapNearestIndex();
  const engine::ListItem* item = list.ShownItem(index);
  if (!item) return list.ClearSnap();
  const float speed = list.scrollRect() ? list.scrollRect()->velocity().x : 0;
  if (std::abs(speed) < kTurningSpeed) return list.SnapTo(index);
  const float corner = list.ItemCornerInView(*item, 1).x;
  if (speed > 0) return list.SnapTo(corner >= 0 ? index - 1 : index);
  list.SnapTo(corner <= 0 ? index + 1 : index);
}

void UIPageView::ClearPageView() {
  if (!m_loopListView) return;
  for (engine::ListItem* item : m_loopListView->shownItems()) mOnClearCellContent(item);
  m_loopListView->Reset();
}

void UIPageView::MoveToNext() {
  if (m_loopListView) m_loopListView->SnapTo(m_loopListView->snapNearestIndex() + 1);
}

void UIPageView::MoveToPrevious() {
  if (m_loopListView) m_loopListView->SnapTo(m_loopListView->snapNearestIndex() - 1);
}

int UIPageView::GetCurNearestItemIndex() const { return m_loopListView ? m_loopListView->snapNearestIndex() : 0; }

void UIPageView::RefreshAllShownItem() {
  if (m_loopListView) m_loopListView->RefreshShownItems();
}

void UIPageView::RefreshAllShownItemWithFirstIndex(int targetIndex) {
  if (m_loopListView) m_loopListView->RefreshShownItemsFrom(targetIndex - 1);
}

}  // namespace shell
