// Sign-in with Apple, where the platform has it. A signed-in user's id is kept in the preferences, so that the next
// run checks the credential instead of asking the player again.
#include <nlohmann/json.hpp>

#include "engine/system/preferences.h"
#include "platform/service.h"
#include "reflect/json.h"
#include "shell/facade/runtime_sdk_manager.h"

namespace shell {
namespace {

using engine::Preferences;
using platform::AuthorizationErrorCode;

// There is no default case, so a compiler can warn when a new code is added without a name.
// `Unknown` and a value outside the list both reach the final return. `AppleLogin` hands this name
// to its callback.
std::string NameOf(AuthorizationErrorCode code) {
  switch (code) {
    case AuthorizationErrorCode::Canceled: return "Canceled";
    case AuthorizationErrorCode::InvalidResponse: return "InvalidResponse";
    case AuthorizationErrorCode::NotHandled: return "NotHandled";
    case AuthorizationErrorCode::Failed: return "Failed";
    case AuthorizationErrorCode::Unknown: break;
  }
  return "Unknown";
}

// The family name comes first: family "Doe" and given "Jane" yield "Doe Jane". Apple supplies the
// name only when a user first authorises the app, so an empty result is normal at later sign-ins.
std::string FullName(const platform::SignInCredential& credential) {
  return credential.fullName ? credential.fullName->familyName + " " + credential.fullName->givenName : "";
}

}  // namespace

// The texts come from the player's account, so they are written as JSON strings, escapes and all.
std::string SignInJson(const std::string& userId, const std::string& email, const std::string& fullName) {
  return reflect::JsonText(reflect::Json{{"userId", userId}, {"email", email}, {"fullName", fullName}});
}

bool RuntimeSDKManager::IsPlatformSupportedAppleLogin() {
  return platform::Service<platform::AppleSignIn>().IsCurrentPlatformSupported();
}

// Has to run before `AppleLogin` and `CheckCredentialStatusForUserId`, which both return at once
// without a manager. For the same reason the manager is created before the stored id is checked.
void RuntimeSDKManager::AppleLoginInit() {
  if (!IsPlatformSupportedAppleLogin()) return;
  _signInManager = platform::Service<platform::AppleSignIn>().CreateManager();
  if (Preferences::HasKey(kAppleUserIdKey)) CheckCredentialStatusForUserId(Preferences::GetString(kAppleUserIdKey));
}

// On success the callback gets the user id, the authorisation code and the JSON text. On failure
// it gets an empty id, the error's name in place of the code, and "{}", so an empty first argument
// marks a failure.
void RuntimeSDKManager::AppleLogin(AppleLoginCallback callback) {
  if (!_signInManager) return;
  // The answer may come after this object is gone, so the lambda holds a weak pointer and locks it
  // on arrival. This needs the object to be owned by a `shared_ptr`.
  const std::weak_ptr<Object> weak = weak_from_this();
  _signInManager->LoginWithAppleId(
      true, true,
      [weak, callback](const platform::SignInCredential& credential) {
        const auto self = std::static_pointer_cast<RuntimeSDKManager>(weak.lock());
        if (!self || credential.kind != platform::SignInCredential::Kind::AppleId) return;
        // The id and the flag are stored before the callback runs, so a callback that asks
        // `IsAppleLogin` already gets true.
        Preferences::SetString(kAppleUserIdKey, credential.user);
        self->_isAppleLogined = true;
        callback(credential.user, credential.authorizationCode,
                 SignInJson(credential.user, credential.email, FullName(credential)));
      },
      [callback](AuthorizationErrorCode code) { callback("", NameOf(code), "{}"); });
}

// Only the shell's own record is cleared: the flag and the stored id. With the key gone, the next
// `AppleLoginInit` has no credential to check.
void RuntimeSDKManager::AppleLogout() {
  if (!IsPlatformSupportedAppleLogin()) return;
  _isAppleLogined = false;
  if (Preferences::HasKey(kAppleUserIdKey)) Preferences::DeleteKey(kAppleUserIdKey);
}

// The flag changes only when an `Authorized` answer arrives, so `IsAppleLogin` can still be false
// just after this returns. Another state leaves the flag and the stored id as they were.
void RuntimeSDKManager::CheckCredentialStatusForUserId(const std::string& appleUserId) {
  if (!_signInManager) return;
  const std::weak_ptr<Object> weak = weak_from_this();
  _signInManager->GetCredentialState(
      appleUserId,
      [weak](platform::CredentialState state) {
        const auto self = std::static_pointer_cast<RuntimeSDKManager>(weak.lock());
        if (self && state == platform::CredentialState::Authorized) self->_isAppleLogined = true;
      },
      nullptr);
}

}  // namespace shell
