#include "desktop/outside_sdks.h"

#include "base/digest.h"
#include "desktop/sdk_call.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {

void DesktopCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
  EnterSdk(kName, "SetCustomKey", key, value);
  _customKeys[key] = value;
}

void DesktopCrashReports::RecordException(const std::string& message, const std::string& stackTrace) {
  EnterSdk(kName, "RecordException", message, stackTrace);
}

void DesktopAnalytics::LogEvent(const std::string& name) { EnterSdk(kName, "LogEvent", name); }

void DesktopAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  EnterSdk(kName, "LogEvent", name, parameter, value);
}

void DesktopAttribution::GetAdid(AdidAnswer answer) {
  std::optional<std::string> adid;
  if (!Journal::Record(kName, "GetAdid")) adid = base::Md5Hex("adid" + engine::Slot<engine::DeviceFacts>().id);
  engine::MainThread::Post([answer = std::move(answer), adid = std::move(adid)] { answer(adid); });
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

void InstallOutsideSdks() {
  platform::Provide<platform::CrashReports>(std::make_shared<DesktopCrashReports>());
  platform::Provide<platform::Analytics>(std::make_shared<DesktopAnalytics>());
  platform::Provide<platform::Attribution>(std::make_shared<DesktopAttribution>());
  platform::Provide<platform::HelpDesk>(std::make_shared<DesktopHelpDesk>());
}

}  // namespace desktop
