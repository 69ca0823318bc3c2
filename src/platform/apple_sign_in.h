// The sign-in-with-Apple package: whether this platform has it, and a manager that signs the player in and checks a
// credential. The manager answers only from its `Update`, so on the thread that steps it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/callback.h"

namespace platform {

enum class AuthorizationErrorCode { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

struct PersonName {
  std::string givenName;
  std::string familyName;
};

// What a sign-in gives. Only an Apple-id credential names the player; the other kind is a stored password.
struct SignInCredential {
  enum class Kind { AppleId, Password };

  Kind kind = Kind::AppleId;
  std::string user;
  std::string email;
  std::optional<PersonName> fullName;
  std::string authorizationCode;  // Bytes, UTF-8 text as the service makes them.
};

class AppleSignInManager {
 public:
  using ErrorAnswer = base::Callback<void(AuthorizationErrorCode code)>;

  virtual ~AppleSignInManager() = default;

  // Delivers the answers that have come.
  virtual void Update() = 0;

  virtual void LoginWithAppleId(bool askFullName, bool askEmail, base::Callback<void(const SignInCredential&)> success,
                                ErrorAnswer error) = 0;
  virtual void GetCredentialState(const std::string& userId, base::Callback<void(CredentialState)> success,
                                  ErrorAnswer error) = 0;
};

class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;

  virtual bool IsCurrentPlatformSupported() = 0;
  virtual std::shared_ptr<AppleSignInManager> CreateManager() = 0;
};

}  // namespace platform
