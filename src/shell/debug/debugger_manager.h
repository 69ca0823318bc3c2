// Switches the debug tools on when the stored flags ask for them: "DEBUG_SHOW_FPS" 1 the frame-rate overlay, and
// "DEBUG_LOG" 1 the remote inspector with the shell's two commands and the in-game log console. Without them nothing
// is made and no port is opened. The tools are children of the manager's object and are made once from the built-in
// templates; a template that is missing is logged and its tool stays off. Main thread only.
#pragma once

#include <string>

#include "shell/core/singleton.h"
#include "shell/debug/fps_monitor.h"
#include "shell/debug/log_console_manager.h"
#include "shell/debug/remote_inspector.h"

namespace shell {

class DebuggerManager final : public MonoSingleton<DebuggerManager> {
 public:
  static constexpr const char* kFpsMonitorTemplate = "FpsMonitor/FPSManager";
  static constexpr const char* kInspectorTemplate = "RemoteInspector/RemoteInspector";
  static constexpr const char* kConsoleTemplate = "LogConsole/LogConsole";

  // Whether "DEBUG_LOG" was 1 when the manager was made; false before.
  static bool DebugEnabled();
  static void SetDebugEnabled(bool enabled);

  void Init() override;
  void Startup() override;

  void Enable();
  void Disable();
  void ToggleLogConsole(bool isEnable);
  void OpenLogConsole();
  void CloseLogConsole();
  void ShowConfigMsg(const std::string& /*msg*/) {}

  // The desktop is a device: the tools are allowed whatever `runInEditor` says.
  bool runInEditor = false;
  bool showGUI = false;
  std::string mConsoleIpAddress;
  Handle<FpsMonitor> mFpsMonitor;
  Handle<RemoteInspector> mRemoteInspector;
  Handle<LogConsoleManager> mLogConsoleManager;

  // Lua calls the step by this name.
  void Update() override;

 private:
  bool LoggingAllowed() const;
  void ToggleFpsManager(bool isEnable);
  void ToggleRemoteInspector(bool isEnable);
  template <class T>
  Handle<T> Make(const char* path);

  bool mEnableLog = false;
  bool mEnableFPS = false;
  bool mHasInit = false;
};

}  // namespace shell
