#include "desktop/memory_plugin.h"

#include <cstdio>

#include <unistd.h>

#include "base/format.h"
#include "engine/system/device.h"

namespace desktop {
namespace {

// What the process holds in memory, as a phone counts an app's use: its resident pages. The heap's own count would
// read 0 under an allocator that keeps no such statistics.
int64_t UsedKb() {
  long totalPages = 0;
  long residentPages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  const bool read = std::fscanf(statm, "%ld %ld", &totalPages, &residentPages) == 2;
  std::fclose(statm);
  return read ? residentPages * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

int64_t TotalKb() { return int64_t{engine::Slot<engine::DeviceFacts>().memoryMb} * 1024; }

}  // namespace

void DefineMemoryPlugin(JavaRuntime& java) {
  java.Define(kMemoryPluginClass)
      ->Method("getUsedMemory", [](const JavaCall&) { return UsedKb(); })
      .Method("getMemoryInfo", [](const JavaCall&) {
        const int64_t total = TotalKb();
        const int64_t used = std::min(UsedKb(), total);
        return base::Format(R"({{"totalKb":{0},"availKb":{1},"usedKb":{2},"lowMemory":false}})", total, total - used,
                            used);
      });
}

}  // namespace desktop
