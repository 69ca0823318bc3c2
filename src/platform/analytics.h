// The analytics SDK, as far as the shell uses it: the check that the service can run on this device, named events
// with at most one text parameter, the collection switch and the player's consent. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace platform {

// Whether the service's dependencies are present on the device; only `Available` lets it run.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

std::string_view NameOf(DependencyStatus status);

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

class Analytics {
 public:
  // The service's standard event names.
  static constexpr std::string_view kEventLogin = "login";
  static constexpr std::string_view kEventSignUp = "sign_up";

  virtual ~Analytics() = default;

  // Answers on the main thread, in a later frame.
  virtual void CheckDependencies(base::Callback<void(DependencyStatus status)> answer) = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace platform
