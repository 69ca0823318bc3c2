// The bridge to the Samsung helper class: cloud flag, version code and advertising id. This build never starts it.
#pragma once

#include <optional>
#include <string>

#include "platform/java_bridge.h"
#include "shell/core/singleton.h"

namespace shell {

class SamsungHelper final : public MonoSingleton<SamsungHelper> {
 public:
  // A failure of the Java side reaches the caller.
  void Startup() override;
  void Dispose() override;

  bool GetIsCloudEnv();
  std::string GetVersionCode();
  std::optional<std::string> GetGaidToUUid() const;

  // Messages from the Java side.
  void OnGetGaidFromSamsungSuccess(const std::string& text);
  void OnGetGaidFromSamsungFailed() { _gaid.reset(); }
  void OnGetAccountTypeSuccess(const std::string& text);
  void OnGetAccountTypeFailed(const std::string& text);

 private:
  platform::JavaRef _javaobj;
  std::optional<std::string> _gaid;
};

}  // namespace shell
