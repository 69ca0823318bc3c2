// The settings that the rewarded-ad manager hands its provider. The ids of the ad network's account are settings of
// the app: "ADMOB_APTOIDE_AD_UNIT" (the unit loaded when none is named), "ADMOB_TEST_REWARD_AD" and
// "ADMOB_TEST_DEVICE_ID".
#pragma once

#include <string>
#include <vector>

#include "reflect/object.h"

namespace shell {

class VideoAdConfig final : public reflect::Object {
 public:
  static std::string RdAdUnitId();
  static std::string TestUnitId_RD();
  static constexpr bool EnableLogging = false;  // Of the manager's own progress lines.
  static constexpr bool EnablePreload = false;  // Retries after a failed load.
  static constexpr int DebugGeography = 0;      // The consent debug region is off.

  std::vector<std::string> TestDeviceIds = DefaultTestDeviceIds();
  bool EnableTestMode = true;
  bool SetiOSAppPauseOnBackground = true;
  bool EnableChildDirectedTreatment = false;
  float AdLoadTimeout = 30;  // Seconds.
  int MaxRetryCount = 3;
  bool EnableConsent = true;
  bool TagForUnderAgeOfConsent = false;

 private:
  static std::vector<std::string> DefaultTestDeviceIds();
};

}  // namespace shell
