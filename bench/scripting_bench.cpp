#include "base/format.h"
#include "engine/system/player.h"
#include "measure.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/scripting/lua_manager.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace bench {
namespace {

using shell::AssetBundleManager;
using shell::LuaManager;

constexpr int kModules = 500;

// Requires every module afresh.
constexpr const char* kRequireAll = R"lua(
return function(prefix, count)
  for index = 1, count do package.loaded[prefix .. index] = nil end
  for index = 1, count do require(prefix .. index) end
end)lua";

// Requiring modules packed into a bundle, as the game does (the bundle opened again, each script found through the
// asset map and unpacked from its LZ4 pickle), against requiring the same sources from plain files.
void RequireModules(benchmark::State& state) {
  support::Sandbox sandbox;
  const support::TemporaryFolder source;
  std::string script;
  for (int line = 0; line < 60; ++line) {
    script += base::Format("local value{0} = math.floor({0} * 1.5) + #'reel{0}'\n", line);
  }
  script += "return {value = value1}\n";
  for (int index = 1; index <= kModules; ++index) {
    base::ReplaceFile(source / base::Format("Lua2/Bench/Module{0}.lua", index), script);
    base::ReplaceFile(sandbox.folders.packaged / base::Format("Plain/Module{0}.lua", index), script);
  }
  base::ReplaceFile(source / "bundles.json",
                    R"({"bundles": [{"name": "lua2.assetbundle", "paths": ["Lua2"], "shipped": true}]})");
  support::Process packer(
      {support::Program("slotshell-pack").string(), source.path().string(), sandbox.root.path().string()});
  if (packer.Wait() != 0) {
    state.SkipWithError(packer.Output().c_str());
    return;
  }
  // Installed, so that it opens at once.
  const base::Path bundle = sandbox.root / "app/assetbundles/lua2.assetbundle";
  base::ReplaceFile(sandbox.folders.persistent() / "assetbundles/lua2.assetbundle", *base::ReadFile(bundle));

  sandbox.player();
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  bundles.StartRoutine(bundles.Initialize());
  if (!sandbox.StepUntil([&] { return bundles.initialized(); })) {
    state.SkipWithError("the asset map did not load");
    return;
  }
  using RequireAll = base::Callback<void(std::string, int)>;
  const auto inGame = reflect::FromValue<RequireAll>(LuaManager::Instance().GetLuaEnv()->DoString(kRequireAll));
  // An environment of the player without the game's loader, which finds plain files in the packaged folder.
  const auto inPlain = reflect::FromValue<RequireAll>(sandbox.Lua(kRequireAll));
  const auto fromBundle = [&] {
    bundles.StartRoutine(bundles.LoadLuaAssetbundle(LuaManager::AssetBundleNameV2));
    inGame("Bench.Module", kModules);
  };
  const auto fromFiles = [&] { inPlain("Plain.Module", kModules); };

  for (auto _ : state) {
    const Times times = Compare(fromBundle, fromFiles);
    Report(state)
        .AtMost("bundle / plain files", times.ratio(), 1.5)
        .Note("us per module from the bundle", times.subject / kModules * 1e6);
  }
}
BENCHMARK(RequireModules)->Iterations(1);

}  // namespace
}  // namespace bench
