#include "shell/assets/download_report.h"

#include "shell/telemetry/splunk_manager.h"

namespace shell {

void ReportDownload(int eventId, const std::string& text) {
  SplunkManager::Instance().SendSplunkDownload(eventId, text);
}

void ReportLaunch(int eventId, int step, const std::string& text) {
  SplunkManager::Instance().SendSplunkLaunchRecord(eventId, step, text);
}

}  // namespace shell
