#include "shell/debug/console_list_view.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace shell {
namespace {

constexpr float kInsetWithoutTrace = 2;
constexpr float kInsetWithTrace = 12;
constexpr float kBottomZone = 0.01F;
constexpr float kTopZone = 0.99F;

// Puts the label `inset` above the row's bottom edge, as tall as the rest of the row.
void PlaceAbove(engine::Text& label, float inset, float rowHeight) {
  engine::Transform& rect = label.transform();
  rect.anchorMin.y = rect.anchorMax.y = 0;
  rect.pivot.y = 0;
  rect.anchoredPosition.y = inset;
  rect.sizeDelta.y = rowHeight - inset;
}

}  // namespace

void ConsoleCellView::UpdateContent(const LogInfo& data, int index) {
  dataIndex = index;
  RefreshCellUI(data, index);
}

void ConsoleCellView::RefreshCellUI(const LogInfo& data, int index) {
  using engine::LogType;
  cellData = data;
  if (txtDate) txtDate->text = data.LogTime;
  if (txtMessage) {
    txtMessage->text = data.LogString;
    txtMessage->color = data.Type == LogType::Error ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  }
  if (txtStackTrace) txtStackTrace->text = data.StackTrace;

  const float inset = data.StackTrace.empty() ? kInsetWithoutTrace : kInsetWithTrace;
  const float rowHeight = _rectTransform ? _rectTransform->size().y : transform().size().y;
  if (txtDate) PlaceAbove(*txtDate, inset, rowHeight);
  if (txtMessage) PlaceAbove(*txtMessage, inset, rowHeight);

  if (imgBlob) {
    switch (data.Type) {
      case LogType::Warning: imgBlob->color = ConsoleBlobWarning; break;
      case LogType::Log: imgBlob->color = ConsoleBlobInfo; break;
      case LogType::Error:
      case LogType::Assert:
      case LogType::Exception: imgBlob->color = ConsoleBlobError; break;
    }
  }
  if (imgBackground) imgBackground->color = index % 2 != 0 ? BackgroundLight : BackgroundDark;
}

void ConsoleCellView::OnSelected(bool selected) {
  if (!imgBackground) return;
  if (selected) {
    preColor = imgBackground->color;
    imgBackground->color = BackgroundSelected;
  } else {
    imgBackground->color = preColor;
  }
}

void ConsoleLoopListView::OnFirstFrame() {
  if (scrollRect && scrollRect->content) scrollRect->content->SetOffsetMax({500, 0});
}

void ConsoleLoopListView::FindSelectedCellView(int index) {
  for (const Handle<RecyclingCell>& cell : cells) {
    auto* row = dynamic_cast<ConsoleCellView*>(cell.get());
    if (!row || row->dataIndex != index) continue;
    if (curtSelectedCellView) curtSelectedCellView->OnSelected(false);
    curtSelectedCellView = row;
    row->OnSelected(true);
    if (OnSelectedCellChanged) OnSelectedCellChanged(row);
    return;
  }
}

void OnPointerClickCell::OnPointerClick(engine::PointerEventData& data) {
  engine::SceneObject* pressed = data.pointerPressRaycast.sceneObject.get();
  if (!pressed || !rectTransform) return;
  SelectAt(engine::Vector2(rectTransform->InverseTransformPoint(pressed->transform().position())));
}

void OnPointerClickCell::SelectAt(engine::Vector2 local) {
  if (!cellLoopListView) return;
  const float rowHeight = cellLoopListView->CellHeight();
  if (rowHeight <= 0) return;
  cellLoopListView->FindSelectedCellView(static_cast<int>(std::floor(std::abs(local.y) / rowHeight)));
}

void ScrollToBottomBehaviour::OnFirstFrame() {
  if (!_scrollRect) return engine::Log::Error("[ScrollToBottomBehaviour] ScrollRect not set");
  if (!_canvasGroup) return engine::Log::Error("[ScrollToBottomBehaviour] CanvasGroup not set");
  if (!_subscribed) {
    _subscribed = true;
    _scrollRect->onValueChanged.Add([weak = weak_from_this()](engine::Vector2) {
      if (const auto self = weak.lock()) static_cast<ScrollToBottomBehaviour&>(*self).Refresh();
    });
    // The button that it shows is the one that jumps.
    if (auto* button = sceneObject().GetComponent<engine::Button>()) {
      button->onClick.Add([weak = weak_from_this()] {
        if (const auto self = weak.lock()) static_cast<ScrollToBottomBehaviour&>(*self).Trigger();
      });
    }
  }
  Refresh();
}

void ScrollToBottomBehaviour::Refresh() {
  if (!_scrollRect) return;
  const float y = _scrollRect->verticalNormalizedPosition();
  SetVisible(y >= kBottomZone && (!_scrollToTop || y < kTopZone));
}

void ScrollToBottomBehaviour::SetVisible(bool visible) {
  if (!_canvasGroup) return;
  _canvasGroup->alpha = visible ? 1.0F : 0.0F;
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = visible;
}

void ScrollToBottomBehaviour::Trigger() {
  if (_scrollRect) _scrollRect->SetNormalizedPosition(_scrollToTop ? engine::Vector2(0, 1) : engine::Vector2(0, 0));
}

}  // namespace shell
