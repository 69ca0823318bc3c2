#include "shell/assets/download_report.h"

#include "base/format.h"
#include "engine/system/log.h"

namespace shell {

// Until the telemetry facade stands, the records go to the engine log.
void ReportDownload(int eventId, const std::string& text) {
  engine::Log::Info(base::Format("download {0}: {1}", eventId, text));
}

void ReportLaunch(int eventId, int step, const std::string& text) {
  engine::Log::Info(base::Format("launch {0} step {1}: {2}", eventId, step, text));
}

}  // namespace shell
