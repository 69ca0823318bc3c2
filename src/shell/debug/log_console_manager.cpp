#include "shell/debug/log_console_manager.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/system/clipboard.h"
#include "engine/system/device.h"
#include "engine/system/time.h"
#include "engine/ui/canvas_scaler.h"

namespace shell {
namespace {

constexpr float kIPhoneTopInset = -80;
constexpr float kTallScreen = 1.5F;
constexpr float kExpandedMargin = 70;
constexpr float kShrunkHeight = 250;

struct ConsoleRing {
  std::shared_ptr<CircularList<LogInfo>> ring;
};

bool Contains(std::string_view text, std::string_view part) {
  return base::ToLower(text).find(base::ToLower(part)) != std::string::npos;
}

void ShowParent(const Handle<engine::Text>& label, bool shown) {
  if (label && label->transform().parent()) label->transform().parent()->sceneObject().SetActive(shown);
}

void Show(const auto& handle, bool shown) {
  if (handle) handle->sceneObject().SetActive(shown);
}

bool IsOn(const Handle<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

}  // namespace

template <class F>
auto LogConsoleManager::On(F act) {
  return [weak = weak_from_this(), act](auto&&...) {
    if (const auto self = weak.lock()) act(static_cast<LogConsoleManager&>(*self));
  };
}

std::shared_ptr<CircularList<LogInfo>>& LogConsoleManager::logsList() { return engine::Slot<ConsoleRing>().ring; }

void LogConsoleManager::OnLogMessageReceived(const std::string& message, const std::string& stackTrace,
                                             engine::LogType type) {
  if (const std::shared_ptr<CircularList<LogInfo>>& ring = logsList()) {
    ring->Add({base::Format("[{0:HH:mm:ss}]", engine::Time::LocalNow()), message, stackTrace, type});
  }
}

void LogConsoleManager::OnCreate() {
  logsList() = std::make_shared<CircularList<LogInfo>>(logCapacity);
  _hook = engine::Log::messageReceived().Add(&LogConsoleManager::OnLogMessageReceived);
}

void LogConsoleManager::OnDestroy() {
  engine::Log::messageReceived().Remove(_hook);
  logsList() = nullptr;
}

void LogConsoleManager::OnFirstFrame() {
  if (layout && engine::Slot<engine::DeviceFacts>().platform == engine::Platform::IOS) {
    layout->SetOffsetMax({layout->offsetMax().x, kIPhoneTopInset});
  }
  if (auto* scaler = sceneObject().GetComponent<engine::CanvasScaler>()) {
    const engine::Screen& screen = engine::Slot<engine::Screen>();
    const float ratio = screen.width > 0 ? static_cast<float>(screen.height) / static_cast<float>(screen.width) : 0;
    scaler->matchWidthOrHeight = ratio < kTallScreen ? 1.0F : 0.0F;
  }
  InitView();
  CloseConsole();
}

void LogConsoleManager::InitView() {
  isDirty = false;
  if (loopLoopListView) {
    loopLoopListView->OnSelectedCellChanged = [weak = weak_from_this()](ConsoleCellView* cell) {
      if (const auto self = weak.lock()) static_cast<LogConsoleManager&>(*self).ShowDetail(cell);
    };
  }
  if (toggleFilter) toggleFilter->SetIsOnWithoutNotify(false);
  for (const Handle<engine::Toggle>& toggle : {toggleInfo, toggleWarn, toggleError}) {
    if (toggle) toggle->SetIsOnWithoutNotify(true);
  }
  if (filterLayout) filterLayout->SetActive(false);
  filterKeys.clear();

  if (btnClear) btnClear->onClick.Add(On([](LogConsoleManager& self) { self.ClearConsole(); }));
  if (btnClose) btnClose->onClick.Add(On([](LogConsoleManager& self) { self.sceneObject().SetActive(false); }));
  if (toggleFilter) {
    toggleFilter->onValueChanged.Add([weak = weak_from_this()](bool on) {
      const auto held = weak.lock();
      if (!held) return;
      auto& self = static_cast<LogConsoleManager&>(*held);
      self.isDirty = !self.filterKeys.empty();
      if (self.filterLayout) self.filterLayout->SetActive(on);
    });
  }
  if (toggleInfo) toggleInfo->onValueChanged.Add(On([](LogConsoleManager& self) { self.isDirty = self.cntInfo > 0; }));
  if (toggleWarn) toggleWarn->onValueChanged.Add(On([](LogConsoleManager& self) { self.isDirty = self.cntWarn > 0; }));
  if (toggleError) {
    toggleError->onValueChanged.Add(On([](LogConsoleManager& self) { self.isDirty = self.cntError > 0; }));
  }
  if (inputFilter) {
    inputFilter->onValueChanged.Add([weak = weak_from_this()](const std::string& text) {
      if (const auto held = weak.lock()) {
        auto& self = static_cast<LogConsoleManager&>(*held);
        self.filterKeys = text;
        self.isDirty = true;
      }
    });
  }
  if (btnCopy) {
    btnCopy->onClick.Add(On([](LogConsoleManager& self) {
      if (self.txtStackTrace) engine::Clipboard::text() = self.txtStackTrace->text;
    }));
  }
  if (btnExpand) btnExpand->onClick.Add(On([](LogConsoleManager& self) { self.Expand(); }));
  if (btnShrink) btnShrink->onClick.Add(On([](LogConsoleManager& self) { self.Shrink(); }));
  isInit = true;
}

void LogConsoleManager::Update() {
  if (txtDate) txtDate->text = base::Format("{0:yyyy/MM/dd HH:mm:ss}", engine::Time::LocalNow());
  if (!isDirty) return;
  UpdateLoopList();
  isDirty = false;
}

void LogConsoleManager::OpenConsole() {
  sceneObject().SetActive(true);
  if (const std::shared_ptr<CircularList<LogInfo>>& ring = logsList(); ring && ring->ItemsAdded() != lastItemsAdded) {
    lastItemsAdded = ring->ItemsAdded();
    const std::vector<LogInfo> lines = ring->GetRange(0);
    CheckCount(&lines);
  }
  isDirty = true;
}

void LogConsoleManager::CloseConsole() { sceneObject().SetActive(false); }

void LogConsoleManager::ClearConsole() {
  const std::shared_ptr<CircularList<LogInfo>>& ring = logsList();
  if (ring) ring->Clear();
  const std::vector<LogInfo> lines = ring ? ring->GetRange(0) : std::vector<LogInfo>();
  CheckCount(&lines);
  isDirty = true;
}

void LogConsoleManager::ShowConsole(const std::string& msg) {
  if (const std::shared_ptr<CircularList<LogInfo>>& ring = logsList()) {
    ring->Add({base::Format("[{0:HH:mm:ss}]", engine::Time::LocalNow()), msg, "", engine::LogType::Error});
  }
  OpenConsole();
}

void LogConsoleManager::CheckCount(const std::vector<LogInfo>* logInfoList) {
  if (!logInfoList || !isInit) return;
  cntInfo = cntWarn = cntError = 0;
  for (const LogInfo& line : *logInfoList) {
    if (line.Type == engine::LogType::Warning) {
      ++cntWarn;
    } else if (line.Type == engine::LogType::Log) {
      ++cntInfo;
    } else {
      ++cntError;
    }
  }
  if (txtInfoCount) txtInfoCount->text = std::to_string(cntInfo);
  if (txtWarnCount) txtWarnCount->text = std::to_string(cntWarn);
  if (txtErrorCount) txtErrorCount->text = std::to_string(cntError);
}

std::vector<LogInfo> LogConsoleManager::FilterLog() const {
  std::vector<LogInfo> shown;
  const std::shared_ptr<CircularList<LogInfo>>& ring = logsList();
  if (!ring) return shown;
  const bool byText = IsOn(toggleFilter) && !filterKeys.empty();
  for (LogInfo& line : ring->GetRange(0)) {
    bool wanted = false;
    switch (line.Type) {
      case engine::LogType::Warning: wanted = IsOn(toggleWarn); break;
      case engine::LogType::Log: wanted = IsOn(toggleInfo); break;
      case engine::LogType::Error:
      case engine::LogType::Assert:
      case engine::LogType::Exception: wanted = IsOn(toggleError); break;
    }
    if (wanted && byText) wanted = Contains(line.LogString, filterKeys) || Contains(line.StackTrace, filterKeys);
    if (wanted) shown.push_back(std::move(line));
  }
  return shown;
}

void LogConsoleManager::UpdateLoopList() {
  if (loopLoopListView) loopLoopListView->UpdateCellData(FilterLog());
}

void LogConsoleManager::ShowDetail(ConsoleCellView* cellView) {
  if (!cellView) return;
  const LogInfo& line = cellView->cellData;
  if (txtStackTrace) {
    txtStackTrace->transform().SetLocalPosition({0, 0, 0});
    txtStackTrace->text = line.LogTime + " " + line.LogString + "\n<color=#B4B4B4>" + line.StackTrace + "</color>";
  }
  if (txtStackTraceExpand) {
    txtStackTraceExpand->text = "<color=#BDF3CC>" + line.LogTime + "</color>\n" + line.LogString +
                                "\n\n<color=#B4B4B4>" + line.StackTrace + "</color>";
  }
}

void LogConsoleManager::Expand() {
  if (stackTraceLayout) stackTraceLayout->sizeDelta.y = transform().sizeDelta.y - kExpandedMargin;
  ShowParent(txtStackTrace, false);
  ShowParent(txtStackTraceExpand, true);
  Show(btnExpand, false);
  Show(btnShrink, true);
  if (toggleFilter) toggleFilter->SetIsOn(false);
}

void LogConsoleManager::Shrink() {
  if (stackTraceLayout) stackTraceLayout->sizeDelta.y = kShrunkHeight;
  ShowParent(txtStackTrace, true);
  ShowParent(txtStackTraceExpand, false);
  Show(btnExpand, true);
  Show(btnShrink, false);
}

}  // namespace shell
