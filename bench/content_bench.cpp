#include "base/format.h"
#include "engine/content/zip_archive.h"
#include "engine/content/zip_writer.h"
#include "measure.h"
#include "support/locations.h"

namespace bench {
namespace {

constexpr int kScripts = 500;

// Reading scripts out of one open bundle against reading them from as many plain files; and the price of opening,
// which checks every entry through. Scripts are stored, as the packer stores them: their pickles are packed already.
void BundleEntries(benchmark::State& state) {
  const support::TemporaryFolder folder;
  std::string script;
  for (int line = 0; line < 80; ++line) script += base::Format("local value{0} = helper.Compute({0}, 'reel')\n", line);
  engine::ZipWriter zip;
  std::vector<base::Path> files;
  for (int index = 0; index < kScripts; ++index) {
    files.push_back(folder / base::Format("Lua2/Module{0}.lua", index));
    base::ReplaceFile(files.back(), script);
    zip.Add(base::Format("Assets/AssetsPackage/Lua2/Module{0}.lua.bytes", index), script, false);
  }
  const base::Path bundle = folder / "lua2.assetbundle";
  base::ReplaceFile(bundle, zip.Finish());

  const std::unique_ptr<engine::ZipArchive> archive = engine::ZipArchive::OpenFile(bundle);
  const auto fromBundle = [&] {
    for (size_t entry = 0; entry < archive->names().size(); ++entry) benchmark::DoNotOptimize(archive->Read(entry));
  };
  const auto fromFiles = [&] {
    for (const base::Path& file : files) benchmark::DoNotOptimize(base::ReadFile(file));
  };
  for (auto _ : state) {
    const Times times = Compare(fromBundle, fromFiles);
    Report(state)
        .AtMost("bundle entries / plain files", times.ratio(), 1.5)
        .Note("opening ms", 1000 * SecondsOf([&] { benchmark::DoNotOptimize(engine::ZipArchive::OpenFile(bundle)); }));
  }
}
BENCHMARK(BundleEntries)->Iterations(1);

}  // namespace
}  // namespace bench
