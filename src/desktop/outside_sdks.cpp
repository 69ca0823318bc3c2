#include "desktop/outside_sdks.h"

#include <array>

#include "base/digest.h"
#include "desktop/apple_sign_in.h"
#include "desktop/attribution.h"
#include "desktop/phone_services.h"
#include "desktop/sdk_call.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {

void DesktopCrashReports::SetUserId(const std::string& userId) {
  EnterSdk(kName, "SetUserId", userId);
  _userId = userId;
}

void DesktopCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
  EnterSdk(kName, "SetCustomKey", key, value);
  _customKeys[key] = value;
}

void DesktopCrashReports::Log(const std::string& line) { EnterSdk(kName, "Log", line); }

void DesktopCrashReports::RecordException(const std::string& message, const std::string& stackTrace) {
  EnterSdk(kName, "RecordException", message, stackTrace);
}

void DesktopAnalytics::CheckDependencies(base::Callback<void(platform::DependencyStatus status)> answer) {
  const auto status = static_cast<platform::DependencyStatus>(Journal::Record(kName, "CheckDependencies").value_or(0));
  engine::MainThread::Post([answer = std::move(answer), status] { answer(status); });
}

void DesktopAnalytics::SetCollectionEnabled(bool enabled) {
  EnterSdk(kName, "SetCollectionEnabled", enabled);
  _collecting = enabled;
}

void DesktopAnalytics::SetConsent(const std::map<platform::ConsentType, platform::ConsentStatus>& consent) {
  static constexpr std::array<std::string_view, 4> kTypes = {"ad_storage", "analytics_storage", "ad_user_data",
                                                             "ad_personalization"};
  std::map<std::string, std::string> shown;
  for (const auto& [type, status] : consent) {
    shown[std::string(kTypes.at(static_cast<size_t>(type)))] =
        status == platform::ConsentStatus::Granted ? "granted" : "denied";
  }
  EnterSdk(kName, "SetConsent", shown);
  for (const auto& [type, status] : consent) _consent[type] = status;
}

void DesktopAnalytics::LogEvent(const std::string& name) { EnterSdk(kName, "LogEvent", name); }

void DesktopAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  EnterSdk(kName, "LogEvent", name, parameter, value);
}

void DesktopHelpDesk::Install(const std::string& platformId, const std::string& domain, const Config& config) {
  EnterSdk(kName, "Install", platformId, domain, config);
  _installed = true;
}

void DesktopHelpDesk::Logout() {
  EnterSdk(kName, "Logout");
  _user.reset();
}

void DesktopHelpDesk::Login(const std::map<std::string, std::string>& user) {
  EnterSdk(kName, "Login", user);
  _user = user;
}

void DesktopHelpDesk::ShowFAQs(const Config& config) { EnterSdk(kName, "ShowFAQs", config); }

void DesktopHelpDesk::ShowConversation(const Config& config) { EnterSdk(kName, "ShowConversation", config); }

void InstallOutsideSdks() {
  platform::Provide<platform::CrashReports>(std::make_shared<DesktopCrashReports>());
  platform::Provide<platform::Analytics>(std::make_shared<DesktopAnalytics>());
  platform::Provide<platform::Attribution>(std::make_shared<DesktopAttribution>());
  platform::Provide<platform::HelpDesk>(std::make_shared<DesktopHelpDesk>());
  platform::Provide<platform::AppleSignIn>(std::make_shared<DesktopAppleSignIn>());
  platform::Provide<platform::ShareSheet>(std::make_shared<DesktopShareSheet>());
  platform::Provide<platform::SystemServices>(std::make_shared<DesktopSystemServices>());
  platform::Provide<platform::UiParticles>(std::make_shared<DesktopUiParticles>());
}

}  // namespace desktop
