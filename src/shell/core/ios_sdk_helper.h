// The counterpart of `AndroidSDKHelper` for iOS. This build has no iOS side, so every answer is the neutral one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

struct iOSSDKHelper {
  static std::string GetDevUDID() { return {}; }
  static std::string GetStorefrontId() { return {}; }
  static std::string GetStorefrontCountry() { return {}; }
  static std::string GetInternalBuildNumber() { return {}; }
  static bool HasPackage(std::string_view /*scheme*/) { return false; }
  static int64_t GetFileSystemSize() { return 0; }
  static int64_t GetFileSystemFreeSize() { return 0; }
  static std::string GetAgeRangeDataJson() { return "{}"; }

  static void OpenUrl(std::string_view /*url*/) {}
  static void OpenApplicationSettings() {}
  static void OpenNotificationSettings() {}
  static void ShowToast(std::string_view /*message*/, bool /*isLong*/) {}
  static void SetFBATE(bool /*enable*/) {}
  static void FetchAgeSignalData() {}
  static void DebugString(std::string_view /*message*/) {}
  static void DebugInt(int /*num*/) {}
  static void DebugBoolean(bool /*isOn*/) {}
};

}  // namespace shell
