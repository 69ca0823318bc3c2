#include "desktop/apple_sign_in.h"

#include "desktop/journal.h"
#include "desktop/sdk_call.h"
#include "engine/system/device.h"

namespace desktop {
namespace {

using platform::AuthorizationErrorCode;

// A code from `FailNext` names the error, when it is one of the service's.
AuthorizationErrorCode ErrorOf(int code) {
  return code >= 1000 && code <= 1004 ? static_cast<AuthorizationErrorCode>(code) : AuthorizationErrorCode::Unknown;
}

}  // namespace

bool DesktopAppleSignIn::IsCurrentPlatformSupported() {
  EnterSdk(kName, "IsCurrentPlatformSupported");
  return engine::Slot<engine::DeviceFacts>().platform == engine::Platform::IOS;
}

std::shared_ptr<platform::AppleSignInManager> DesktopAppleSignIn::CreateManager() {
  EnterSdk(kName, "CreateManager");
  return std::make_shared<DesktopAppleSignInManager>(_account);
}

void DesktopAppleSignIn::SignInAs(const std::string& user, const std::string& email, const std::string& givenName,
                                  const std::string& familyName) {
  platform::SignInCredential& credential = _account->credential;
  credential.user = user;
  credential.email = email;
  credential.fullName.reset();
  if (!givenName.empty() || !familyName.empty()) credential.fullName = platform::PersonName{givenName, familyName};
}

void DesktopAppleSignInManager::Update() {
  for (const auto& answer : std::exchange(_answers, {})) answer();
}

void DesktopAppleSignInManager::LoginWithAppleId(bool askFullName, bool askEmail,
                                                 base::Callback<void(const platform::SignInCredential&)> success,
                                                 ErrorAnswer error) {
  if (const auto failure = Journal::Record(DesktopAppleSignIn::kName, "LoginWithAppleId", askFullName, askEmail)) {
    _answers.emplace_back([error = std::move(error), code = ErrorOf(*failure)] { error(code); });
    return;
  }
  platform::SignInCredential credential = _account->credential;
  if (!askFullName) credential.fullName.reset();
  if (!askEmail) credential.email.clear();
  _account->states[credential.user] = platform::CredentialState::Authorized;
  _answers.emplace_back([success = std::move(success), credential = std::move(credential)] { success(credential); });
}

void DesktopAppleSignInManager::GetCredentialState(const std::string& userId,
                                                   base::Callback<void(platform::CredentialState)> success,
                                                   ErrorAnswer error) {
  if (const auto failure = Journal::Record(DesktopAppleSignIn::kName, "GetCredentialState", userId)) {
    _answers.emplace_back([error = std::move(error), code = ErrorOf(*failure)] { error(code); });
    return;
  }
  const auto found = _account->states.find(userId);
  const auto state = found == _account->states.end() ? platform::CredentialState::NotFound : found->second;
  _answers.emplace_back([success = std::move(success), state] { success(state); });
}

}  // namespace desktop
