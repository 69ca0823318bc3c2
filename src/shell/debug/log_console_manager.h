// The in-game log console: it keeps the last `logCapacity` lines of the engine log from its creation on, and shows
// them filtered by level and text, with counts per level, a detail pane for the selected line and a copy button. It
// sits on the root of the template "LogConsole/LogConsole" and starts hidden. Main thread only, where the engine
// raises its log event.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "shell/debug/console_list_view.h"

namespace shell {

class LogConsoleManager final : public engine::Component {
 public:
  // The one ring of the process; null while no console exists.
  static std::shared_ptr<CircularList<LogInfo>>& logsList();
  static void OnLogMessageReceived(const std::string& message, const std::string& stackTrace, engine::LogType type);

  void OpenConsole();
  void CloseConsole();
  void ClearConsole();
  void ShowConsole(const std::string& msg);
  void CheckCount(const std::vector<LogInfo>* logInfoList);
  std::vector<LogInfo> FilterLog() const;
  void UpdateLoopList();
  void InitView();

  int32_t logCapacity = 500;
  Handle<ConsoleLoopListView> loopLoopListView;
  Handle<engine::Transform> layout;
  Handle<engine::SceneObject> filterLayout;
  Handle<engine::Text> txtDate;
  Handle<engine::Button> btnClear;
  Handle<engine::Button> btnClose;
  Handle<engine::Toggle> toggleInfo;
  Handle<engine::Text> txtInfoCount;
  Handle<engine::Toggle> toggleWarn;
  Handle<engine::Text> txtWarnCount;
  Handle<engine::Toggle> toggleError;
  Handle<engine::Text> txtErrorCount;
  Handle<engine::Toggle> toggleFilter;
  Handle<engine::InputField> inputFilter;
  Handle<engine::Transform> stackTraceLayout;
  Handle<engine::Text> txtStackTrace;
  Handle<engine::Text> txtStackTraceExpand;
  Handle<engine::Button> btnCopy;
  Handle<engine::Button> btnExpand;
  Handle<engine::Button> btnShrink;
  bool isInit = false;
  bool isDirty = false;
  int32_t cntInfo = 0;
  int32_t cntWarn = 0;
  int32_t cntError = 0;
  std::string filterKeys;
  int32_t lastItemsAdded = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowDetail(ConsoleCellView* cellView);
  void Expand();
  void Shrink();
  // Calls `act` on this console when a control of it is used.
  template <class F>
  auto On(F act);

  base::Event<const std::string&, const std::string&, engine::LogType>::Listener _hook;
};

}  // namespace shell
