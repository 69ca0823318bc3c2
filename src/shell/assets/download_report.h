// Where the bundle downloads send their telemetry records.
#pragma once

#include <string>

namespace shell {

// A record of the source type "download".
void ReportDownload(int eventId, const std::string& text);

// A record of the source type "launch" at the given step.
void ReportLaunch(int eventId, int step, const std::string& text);

}  // namespace shell
