// The app's own Java helper: device facts, a toast, the settings screens. A failure of the Java side becomes one log
// line and a neutral answer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/java_bridge.h"
#include "shell/core/singleton.h"

namespace shell {

class AndroidSDKHelper final : public Singleton<AndroidSDKHelper> {
 public:
  void Init() override;
  void Dispose() override;

  // Calls a method of the activity. A failure is not even logged.
  void FuncCall(std::string_view methodName, reflect::Values param);

  void ConnectGPReferrer() {}
  void EndConnectGPReferrer() {}

  std::string GetAndroidId();
  std::string GetIMEI();
  bool HasPackage(const std::string& pageName);
  std::string GetInternalBuildNumber();

  // In KiB.
  int64_t GetTotalSpace();
  int64_t GetLeftSpace();

  void ShowToast(const std::string& message, bool isLong);
  void OpenApplicationSettings();
  void OpenNotificationSettings();
  void DebugString(const std::string& message);
  void DebugInt(int num);
  void DebugBoolean(bool isOn);

 private:
  template <class Result = void, class... Args>
  Result CallNative(std::string_view failurePrefix, std::string_view method, const Args&... arguments);

  // Both are null off Android.
  platform::JavaRef _jo;  // The activity.
  platform::JavaRef _halvaneNative;
};

}  // namespace shell
