// The scripts' way to the social SDK: it starts the SDK, logs the player in and out, reports purchases and app events,
// runs graph requests, shares links and sends app requests, and hands each result to a script callback as a code
// (0 success with the SDK's raw result, 1 failure with a text). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/social.h"
#include "shell/core/singleton.h"

namespace shell {

class CSFacebookMgr final : public MonoSingleton<CSFacebookMgr> {
 public:
  using LuaCallback = base::Callback<void(int32_t code, const std::string& text)>;
  using Parameters = platform::Social::Parameters;

  static constexpr std::string_view kAppPackage = "com.facebook.katana";

  void Init() override;
  void Dispose() override;

  bool IsFbLogin();
  bool IsFbInit();
  bool IsInstallFB() const { return _isInstallFB; }
  std::optional<std::string> FbAccessToken();

  bool CheckFacebookInstall();
  void InitFacebook();
  void FbLogin(LuaCallback luaCallback, const std::vector<std::string>& permissions, bool useLimitedLogin);
  void FbLogout();
  void FbLogPurchase(float logPurchase, const std::string& currency, const Parameters& parameters);
  void FbLogAppEvent(const std::string& logEvent, float valueToSum, const Parameters& parameters);
  void FbGraphAPI(const std::string& query, platform::GraphMethod method, LuaCallback requestBack);
  std::optional<std::string> GetCurrentAccessToken();
  std::optional<std::string> GetCurrentAuthenticationToken();
  std::optional<std::string> GetCurrentAuthenticationNonce();
  std::optional<platform::SocialProfile> GetCurrentProfile();
  void SetShareDialogMode(platform::ShareDialogMode mode);
  void FBShareLink(const std::string& url, LuaCallback luaCallback, const std::string& contentTitle,
                   const std::string& contentDescription, const std::string& photoURL);
  void FbAppRequest(const std::string& message, LuaCallback luaCallback, const std::string& filter,
                    const std::string& toIds);
  void FbAppRequestCustom(const std::string& message, LuaCallback luaCallback,
                          platform::AppRequestActionType actionType, const std::string& objectId,
                          const std::string& filter, const std::string& excludeIds, const std::string& data,
                          const std::string& title);

 private:
  bool _isInstallFB = false;
};

}  // namespace shell
