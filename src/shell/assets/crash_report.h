// Hands an error of the content to the crash reporter, for the next report. Main thread only.
#pragma once

#include <exception>

namespace shell {

void ReportCrash(const std::exception& error);

}  // namespace shell
