// Templates, scenes and data assets as JSON through the type registry. Every other name resolves to nothing, as in a
// bundle that lacks it. The first byte picks the reader.
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "engine/content/template_reader.h"
#include "engine/scene/asset.h"
#include "fuzz_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::Player();
  const engine::AssetResolver none = [](const std::string& name, const reflect::Type&) -> reflect::Value {
    throw base::Error("No asset " + name);
  };
  try {
    const reflect::Json json = reflect::ParseJson({reinterpret_cast<const char*>(data) + 1, size - 1});
    switch (data[0] % 3) {
      case 0: engine::ReadTemplate(json, "fuzz.prefab", "fuzz", none); break;
      case 1: engine::ReadTemplates(json, "fuzz.scene", none); break;
      default: engine::ReadDataAsset(json, "fuzz.asset", none); break;
    }
  } catch (const base::Error&) {
  }
  fuzz::ForgetLog();
  return 0;
}
