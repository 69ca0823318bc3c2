// The desktop's social SDK. It starts, logs in and answers in a later frame, with raw results in the SDK's JSON. A call
// told to fail answers by its code: 1 cancelled, 2 without a raw result, 3 a log-in that leaves nobody logged in,
// 4 nothing at all; any other code is an error text.
#pragma once

#include "platform/social.h"

namespace desktop {

class DesktopSocial final : public platform::Social {
 public:
  static constexpr std::string_view kName = "Social";

  enum Outcome { kCancelled = 1, kNoRawResult = 2, kNobodyLoggedIn = 3, kNoResult = 4 };

  bool IsInitialized() override { return _initialized; }
  bool IsLoggedIn() override { return _accessToken.has_value(); }
  void Init(base::Callback<void()> onInitComplete) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, platform::SocialAnswer answer) override;
  void LogInWithTrackingPreference(bool limited, const std::vector<std::string>& permissions, const std::string& nonce,
                                   platform::SocialAnswer answer) override;
  void LogOut() override;
  void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) override;
  void LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) override;
  void GraphRequest(const std::string& query, platform::GraphMethod method, platform::SocialAnswer answer) override;
  std::optional<std::string> AccessToken() override { return _accessToken; }
  std::optional<platform::AuthenticationToken> CurrentAuthenticationToken() override { return _authentication; }
  std::optional<platform::SocialProfile> CurrentProfile() override;
  void SetShareDialogMode(platform::ShareDialogMode mode) override;
  void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                 const std::string& photoUrl, platform::SocialAnswer answer) override;
  void SendAppRequest(const platform::AppRequest& request, platform::SocialAnswer answer) override;

 private:
  void LogIn(std::optional<int> failure, const std::vector<std::string>& permissions, std::optional<std::string> nonce,
             platform::SocialAnswer answer);

  bool _initialized = false;
  std::optional<std::string> _accessToken;
  std::optional<platform::AuthenticationToken> _authentication;
};

void InstallSocial();

}  // namespace desktop
