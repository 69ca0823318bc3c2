// The desktop's stand-ins for the outside SDKs. Each journals its calls under its own name and keeps what the SDK would
// remember. A call told to fail throws `platform::SdkFailure`, except one that answers later: its answer comes empty.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/analytics.h"
#include "platform/crash_reports.h"
#include "platform/help_desk.h"

namespace desktop {

class DesktopCrashReports final : public platform::CrashReports {
 public:
  static constexpr std::string_view kName = "CrashReports";

  void SetUserId(const std::string& userId) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void Log(const std::string& line) override;
  void RecordException(const std::string& message, const std::string& stackTrace) override;

 private:
  std::string _userId;
  std::map<std::string, std::string> _customKeys;
};

// The dependency check answers the status whose number `FailNext` gives, and `Available` otherwise.
class DesktopAnalytics final : public platform::Analytics {
 public:
  static constexpr std::string_view kName = "Analytics";

  void CheckDependencies(base::Callback<void(platform::DependencyStatus status)> answer) override;
  void SetCollectionEnabled(bool enabled) override;
  void SetConsent(const std::map<platform::ConsentType, platform::ConsentStatus>& consent) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

 private:
  bool _collecting = false;
  std::map<platform::ConsentType, platform::ConsentStatus> _consent;
};

class DesktopHelpDesk final : public platform::HelpDesk {
 public:
  static constexpr std::string_view kName = "HelpDesk";

  void Install(const std::string& platformId, const std::string& domain, const Config& config) override;
  void Logout() override;
  void Login(const std::map<std::string, std::string>& user) override;
  void ShowFAQs(const Config& config) override;
  void ShowConversation(const Config& config) override;

 private:
  bool _installed = false;
  std::optional<std::map<std::string, std::string>> _user;
};

// Provides these, the attribution service and the sign-in, share, system and particle stand-ins to the running player.
void InstallOutsideSdks();

}  // namespace desktop
