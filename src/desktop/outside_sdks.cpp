#include "desktop/outside_sdks.h"

#include "base/digest.h"
#include "base/format.h"
#include "desktop/journal.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"
#include "platform/sdk_failure.h"
#include "platform/service.h"

namespace desktop {
namespace {

// Journals the call and throws when it has been told to fail.
template <class... Args>
void Enter(std::string_view sdk, std::string_view method, const Args&... args) {
  if (const auto failure = Journal::Record(sdk, method, args...)) {
    throw platform::SdkFailure(base::Format("{0}.{1} failed with code {2}", sdk, method, *failure));
  }
}

}  // namespace

void DesktopCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
  Enter(kName, "SetCustomKey", key, value);
  _customKeys[key] = value;
}

void DesktopCrashReports::RecordException(const std::string& message, const std::string& stackTrace) {
  Enter(kName, "RecordException", message, stackTrace);
}

void DesktopAnalytics::LogEvent(const std::string& name) { Enter(kName, "LogEvent", name); }

void DesktopAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  Enter(kName, "LogEvent", name, parameter, value);
}

void DesktopAttribution::GetAdid(AdidAnswer answer) {
  std::optional<std::string> adid;
  if (!Journal::Record(kName, "GetAdid")) adid = base::Md5Hex("adid" + engine::Slot<engine::DeviceFacts>().id);
  engine::MainThread::Post([answer = std::move(answer), adid = std::move(adid)] { answer(adid); });
}

void DesktopHelpDesk::Logout() {
  Enter(kName, "Logout");
  _user.reset();
}

void DesktopHelpDesk::Login(const std::map<std::string, std::string>& user) {
  Enter(kName, "Login", user);
  _user = user;
}

void DesktopHelpDesk::ShowFAQs(const Config& config) { Enter(kName, "ShowFAQs", config); }

void InstallOutsideSdks() {
  platform::Provide<platform::CrashReports>(std::make_shared<DesktopCrashReports>());
  platform::Provide<platform::Analytics>(std::make_shared<DesktopAnalytics>());
  platform::Provide<platform::Attribution>(std::make_shared<DesktopAttribution>());
  platform::Provide<platform::HelpDesk>(std::make_shared<DesktopHelpDesk>());
}

}  // namespace desktop
