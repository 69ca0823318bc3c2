// Pages side by side on a `UILoopListView` of the same object, made from one template and filled by a script. A
// page snaps into place when the list is let go: to the neighbour that the release moves towards once it is fast
// enough, else to the page nearest the snap point.
#pragma once

#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "shell/ui/loop_list_views.h"

namespace shell {

using engine::Handle;

class UIPageView final : public engine::Component {
 public:
  // Units per second of the list's horizontal speed from which a release turns the page.
  static constexpr float kTurningSpeed = 50;

  // Once: starts the list with `PageCount` pages.
  void InitialPageView();
  // Lets the script clear every page shown, then resets the list; the view stays initialised.
  void ClearPageView();
  bool IsInitialized() const { return isInitialize; }
  void MoveToNext();
  void MoveToPrevious();
  // From 0; 0 without a list.
  int GetCurNearestItemIndex() const;
  void RefreshAllShownItem();
  // From 1.
  void RefreshAllShownItemWithFirstIndex(int targetIndex);

  int PageCount = 0;  // -1 for no end.
  std::string PrefabName;
  base::Callback<void(engine::ListItem*, int)> mOnUpdateCellContent;
  base::Callback<void(engine::ListItem*)> mOnClearCellContent;
  base::Callback<void(int)> mOnSnapNearestChanged;
  Handle<UILoopListView> m_loopListView;
  bool isInitialize = false;

 private:
  void OnCreate() override;
  engine::ListItem* MakePage(engine::ListView& list, int index);
  void OnListEndDrag();
};

}  // namespace shell
