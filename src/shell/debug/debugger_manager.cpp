#include "shell/debug/debugger_manager.h"

#include "base/text.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "shell/core/app_const.h"
#include "shell/core/shared_values.h"
#include "shell/debug/builtin_resources.h"
#include "shell/debug/inspector_commands.h"

namespace shell {

bool DebuggerManager::DebugEnabled() { return engine::Slot<SharedValues>().DebugEnabled; }

void DebuggerManager::SetDebugEnabled(bool enabled) { engine::Slot<SharedValues>().DebugEnabled = enabled; }

void DebuggerManager::Init() {
  SetDebugEnabled(engine::Preferences::GetInt(AppConst::SP_DEBUG_LOG, 0) == 1);
  mEnableFPS = engine::Preferences::GetInt(AppConst::SP_SHOW_FPS, 0) == 1;
  mEnableLog = DebugEnabled();
}

void DebuggerManager::Startup() {
  ManagerComponent::Startup();
  if (mEnableLog || mEnableFPS) Enable();
}

bool DebuggerManager::LoggingAllowed() const {
  return engine::Slot<engine::DeviceFacts>().platform != engine::Platform::Editor || runInEditor;
}

template <class T>
Handle<T> DebuggerManager::Make(const char* path) {
  engine::SceneObject* made = InstantiateBuiltin(path, &transform());
  if (!made) return nullptr;
  T* tool = made->GetComponent<T>();
  if (!tool) engine::Log::Error(std::string("The built-in resource ") + path + " lacks its component");
  return tool;
}

void DebuggerManager::Enable() {
  sceneObject().SetActive(true);
  if (mEnableFPS) {
    if (mFpsMonitor) {
      ToggleFpsManager(true);
    } else {
      mFpsMonitor = Make<FpsMonitor>(kFpsMonitorTemplate);
    }
  }
  if (mEnableLog && LoggingAllowed()) {
    if (mRemoteInspector) {
      ToggleRemoteInspector(true);
    } else {
      CustomInspectorCommands::Register();
      mRemoteInspector = Make<RemoteInspector>(kInspectorTemplate);
      mLogConsoleManager = Make<LogConsoleManager>(kConsoleTemplate);
    }
  }
  mHasInit = true;
}

void DebuggerManager::Disable() {
  if (mHasInit) {
    if (mEnableLog) {
      if (mRemoteInspector) ToggleRemoteInspector(false);
      ToggleLogConsole(false);
    }
    if (mEnableFPS && mFpsMonitor) ToggleFpsManager(false);
  }
  sceneObject().SetActive(false);
}

void DebuggerManager::ToggleLogConsole(bool isEnable) {
  if (mLogConsoleManager) mLogConsoleManager->sceneObject().SetActive(isEnable);
}

void DebuggerManager::OpenLogConsole() {
  if (mLogConsoleManager) mLogConsoleManager->OpenConsole();
}

void DebuggerManager::CloseLogConsole() {
  if (mLogConsoleManager) mLogConsoleManager->CloseConsole();
}

void DebuggerManager::ToggleFpsManager(bool isEnable) {
  mFpsMonitor->sceneObject().SetActive(isEnable);
  isEnable ? mFpsMonitor->EnableMonitor() : mFpsMonitor->DisableMonitor();
}

void DebuggerManager::ToggleRemoteInspector(bool isEnable) {
  mRemoteInspector->sceneObject().SetActive(isEnable);
  isEnable ? mRemoteInspector->Run() : mRemoteInspector->Stop();
}

void DebuggerManager::Update() {
  if (!mEnableLog || !mEnableFPS || !mHasInit || !LoggingAllowed() || !mConsoleIpAddress.empty()) return;
  if (!mRemoteInspector || !mFpsMonitor || mRemoteInspector->connectAddress().empty()) return;
  mConsoleIpAddress = mRemoteInspector->connectAddress();
  mFpsMonitor->SetExtraInfo(base::ReplaceAll(mConsoleIpAddress, "http://", ""));
}

}  // namespace shell
