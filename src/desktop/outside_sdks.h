// The desktop's stand-ins for the outside SDKs. Each journals its calls under its own name and keeps what the SDK would
// remember. A call told to fail throws `platform::SdkFailure`, except one that answers later: its answer comes empty.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/crash_reports.h"
#include "platform/help_desk.h"

namespace desktop {

class DesktopCrashReports final : public platform::CrashReports {
 public:
  static constexpr std::string_view kName = "CrashReports";

  void SetCustomKey(const std::string& key, const std::string& value) override;
  void RecordException(const std::string& message, const std::string& stackTrace) override;

 private:
  std::map<std::string, std::string> _customKeys;
};

class DesktopAnalytics final : public platform::Analytics {
 public:
  static constexpr std::string_view kName = "Analytics";

  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
};

class DesktopAttribution final : public platform::Attribution {
 public:
  static constexpr std::string_view kName = "Attribution";

  void GetAdid(AdidAnswer answer) override;
};

class DesktopHelpDesk final : public platform::HelpDesk {
 public:
  static constexpr std::string_view kName = "HelpDesk";

  void Logout() override;
  void Login(const std::map<std::string, std::string>& user) override;
  void ShowFAQs(const Config& config) override;

 private:
  std::optional<std::map<std::string, std::string>> _user;
};

// Provides all four to the running player.
void InstallOutsideSdks();

}  // namespace desktop
