// The Java plugin that reads the device's memory figures.
#pragma once

#include "desktop/java_runtime.h"

namespace desktop {

inline constexpr std::string_view kMemoryPluginClass = "com.halvane.tools.MemoryInfoPlugin";

// Figures in KiB: the process's heap as used memory, the claimed memory size as the total.
void DefineMemoryPlugin(JavaRuntime& java);

}  // namespace desktop
