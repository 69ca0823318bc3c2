// Where the hot update's file work sends its telemetry records. A file of its own, because the telemetry headers and
// the GET queue's cannot yet be included together.
#pragma once

#include <string>

namespace shell {

// A record of the source type "download".
void ReportDownload(int eventId, const std::string& text);

// A record of the source type "launch" at the given step.
void ReportLaunch(int eventId, int step, const std::string& text);

}  // namespace shell
