// The desktop's sign-in with Apple: present only where the device claims to be iOS. Its one account is the one that
// `SignInAs` names; a sign-in authorises that account's credential. Answers wait for the manager's next `Update`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/apple_sign_in.h"

namespace desktop {

class DesktopAppleSignIn final : public platform::AppleSignIn {
 public:
  static constexpr std::string_view kName = "AppleSignIn";

  // What the service keeps across managers.
  struct Account {
    platform::SignInCredential credential{.user = "000111.desktop.0001",
                                          .email = "player@privaterelay.invalid",
                                          .fullName = platform::PersonName{"Desktop", "Player"},
                                          .authorizationCode = "c0de.desktop"};
    std::map<std::string, platform::CredentialState> states;
  };

  bool IsCurrentPlatformSupported() override;
  std::shared_ptr<platform::AppleSignInManager> CreateManager() override;

  // Empty names give a credential without a name.
  void SignInAs(const std::string& user, const std::string& email, const std::string& givenName,
                const std::string& familyName);

 private:
  std::shared_ptr<Account> _account = std::make_shared<Account>();
};

class DesktopAppleSignInManager final : public platform::AppleSignInManager {
 public:
  explicit DesktopAppleSignInManager(std::shared_ptr<DesktopAppleSignIn::Account> account)
      : _account(std::move(account)) {}

  void Update() override;
  void LoginWithAppleId(bool askFullName, bool askEmail,
                        base::Callback<void(const platform::SignInCredential&)> success, ErrorAnswer error) override;
  void GetCredentialState(const std::string& userId, base::Callback<void(platform::CredentialState)> success,
                          ErrorAnswer error) override;

 private:
  std::shared_ptr<DesktopAppleSignIn::Account> _account;
  std::vector<std::function<void()>> _answers;
};

}  // namespace desktop
