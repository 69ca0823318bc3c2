// The user-messaging consent service that goes with the ads SDK: whether the player lets ads be requested, and the
// forms that ask. Calls come on the main thread; answers come on a thread of the service's choosing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"

namespace platform {

class Consent {
 public:
  enum class Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

  struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
    int debugGeography = 0;  // 0 leaves the player's region alone.
    std::vector<std::string> testDeviceHashedIds;
  };

  // With the error's message, or nothing.
  using Answer = base::Callback<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;

  virtual void Update(const RequestParameters& parameters, Answer answer) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual Status ConsentStatus() const = 0;
  virtual bool IsConsentFormAvailable() const = 0;

  // Answers also when no form is needed.
  virtual void LoadAndShowConsentFormIfRequired(Answer dismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Answer dismissed) = 0;
  virtual void Reset() = 0;
};

}  // namespace platform
