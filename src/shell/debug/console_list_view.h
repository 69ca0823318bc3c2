// The log console's row list: the list of lines, one row of it, the click that selects a row, and the button that
// jumps to an end of the list. Main thread only.
#pragma once

#include "base/callback.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "shell/debug/console_entry.h"
#include "shell/debug/recycling_list.h"

namespace shell {

using LogInfo = ConsoleEntry::LogInfo;

class ConsoleCellView final : public BaseCell<LogInfo> {
 public:
  void UpdateContent(const LogInfo& data, int index) override;
  void RefreshCellUI(const LogInfo& data, int index);
  void OnSelected(bool selected);

  Handle<engine::Transform> _rectTransform;
  Handle<engine::Button> btnSelected;
  Handle<engine::Image> imgBackground;
  engine::Color BackgroundDark{0.16F, 0.16F, 0.16F, 1};
  engine::Color BackgroundLight{0.2F, 0.2F, 0.2F, 1};
  engine::Color BackgroundSelected{0.16F, 0.33F, 0.55F, 1};
  Handle<engine::Image> imgBlob;
  engine::Color ConsoleBlobInfo{0.6F, 0.6F, 0.6F, 1};
  engine::Color ConsoleBlobWarning{1, 0.8F, 0.2F, 1};
  engine::Color ConsoleBlobError{0.9F, 0.2F, 0.2F, 1};
  Handle<engine::Text> txtDate;
  Handle<engine::Text> txtMessage;
  Handle<engine::Text> txtStackTrace;
  LogInfo cellData;
  engine::Color preColor;
};

class ConsoleLoopListView final : public BaseController<LogInfo> {
 public:
  void UpdateCellData(std::vector<LogInfo> data) { SetCellData(std::move(data)); }
  // Selects the live row that shows the item; nothing when none does.
  void FindSelectedCellView(int index);

  base::Callback<void(ConsoleCellView*)> OnSelectedCellChanged;
  Handle<ConsoleCellView> curtSelectedCellView;

 protected:
  void OnFirstFrame() override;
};

// Selects the row that a click on the list lands on.
class OnPointerClickCell final : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& data) override;
  // The row under a point of `rectTransform`'s local space.
  void SelectAt(engine::Vector2 local);

  Handle<ConsoleLoopListView> cellLoopListView;
  Handle<engine::Transform> rectTransform;
};

// Shows its button while the list is away from the end that it jumps to.
class ScrollToBottomBehaviour final : public engine::Component {
 public:
  void Trigger();
  void Refresh();
  void SetVisible(bool visible);

  Handle<engine::ScrollRect> _scrollRect;
  Handle<engine::CanvasGroup> _canvasGroup;
  bool _scrollToTop = false;

 protected:
  void OnEnable() override { Refresh(); }
  void OnFirstFrame() override;

 private:
  bool _subscribed = false;
};

}  // namespace shell
