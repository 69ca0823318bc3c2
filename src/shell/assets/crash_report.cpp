#include "shell/assets/crash_report.h"

#include "engine/system/log.h"

namespace shell {

void ReportCrash(const std::exception& error) { engine::Log::Error(error.what()); }

}  // namespace shell
