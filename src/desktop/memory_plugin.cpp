#include "desktop/memory_plugin.h"

#include "base/format.h"
#include "engine/system/device.h"

namespace desktop {
namespace {

int64_t UsedKb() { return static_cast<int64_t>(engine::UsedHeapBytes() / 1024); }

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
