/*
 * Runs the packer as a separate process over a small source tree and opens what it writes with the
 * engine's own loaders. The fixture fills the source folder, including the plan in `bundles.json`,
 * and `Pack` returns the exit status and the output, so a test changes the source first and packs
 * afterwards. One test packs twice to compare the bytes, and another feeds in broken plans that
 * must leave no output folder.
 */
#include <lz4.h>

#include "base/digest.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/content/content_fixture.h"
#include "engine/content/manifest.h"
#include "engine/content/text_asset.h"
#include "support/process.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Unpacks a script as the Lua host must: flags, the size difference, then a raw or LZ4 payload.
std::string Unpickle(std::string_view pickle) {
  const auto flags = static_cast<uint8_t>(pickle.at(0));
  EXPECT_EQ(flags & 7, 0);
  // The top two flag bits pick the width of the little-endian difference between unpacked and
  // packed size. A 2000-byte script packed into 100 bytes differs by 1900 = 0x076c: flags 0x80,
  // then 6c 07.
  const size_t width = std::array<size_t, 4>{0, 1, 2, 4}[flags >> 6];
  uint32_t difference = 0;
  for (size_t byte = 0; byte < width; ++byte) difference |= uint32_t(uint8_t(pickle.at(1 + byte))) << (8 * byte);
  const std::string_view payload = pickle.substr(1 + width);
  if (difference == 0) return std::string(payload);
  // An LZ4 block does not record its unpacked size, so the buffer is sized from the difference,
  // and the decoder must fill it exactly. A malformed block gives a negative count.
  std::string script(payload.size() + difference, '\0');
  const int decoded = LZ4_decompress_safe(payload.data(), script.data(), int(payload.size()), int(script.size()));
  EXPECT_EQ(decoded, int(script.size()));
  return script;
}

std::map<std::string, std::string> FilesBelow(const base::Path& folder) {
  // Relative paths as keys make trees in different folders comparable, and the sorted map hides
  // the order of the directory walk.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder).string()] = *base::ReadFile(entry.path());
  }
  return files;
}

class PackTest : public ContentTest {
 protected:
  PackTest() {
    // 50 lines of 40 characters make 2000 bytes of repetition, which must come out compressed; the
    // short `GameMain.lua` covers the raw form.
    for (int line = 0; line < 50; ++line) mainScript += "print('the same line, again and again')\n";
    Put("Lua2/Common/Main.lua", mainScript);
    Put("Lua2/GameMain.lua", "GameMain = {}");
    Put("Lua2T1/Reel.lua", "return 'reel'");
    Put("UI/Launch/UILaunch.prefab", R"({"name": "UILaunch", "children": [{"name": "Bar"}]})");
    Put("UI/Launch/bg.png", Png());
    Put("Themes/Theme12/Images/Reel.png", Png());
    // A `shipped` bundle goes to the app as well as to the server, and `neededWhileLoading`
    // becomes the last field of its line in the list. The theme sets neither and ends up as `00`.
    Plan(R"({"bundles": [
      {"name": "lua2.assetbundle", "paths": ["Lua2"], "shipped": true, "neededWhileLoading": true},
      {"name": "lua2t1.assetbundle", "paths": ["Lua2T1/Reel.lua"], "shipped": true},
      {"name": "launch.assetbundle", "paths": ["UI/Launch"], "shipped": true},
      {"name": "themes/theme12.assetbundle", "paths": ["Themes/Theme12"], "dependencies": ["launch.assetbundle"]}]})");
  }

  void Put(const std::string& path, std::string_view bytes) { base::ReplaceFile(source / path, bytes); }
  void Plan(std::string_view json) { Put("bundles.json", json); }

  // The exit status and what was printed.
  std::pair<int, std::string> Pack(const base::Path& out) {
    support::Process packer({support::Program("slotshell-pack").string(), source.path().string(), out.string()});
    const int status = packer.Wait();
    return {status, packer.Output()};
  }

  support::TemporaryFolder source;
  support::TemporaryFolder out;
  std::string mainScript;
};

TEST_F(PackTest, PackedContentOpensAndYieldsItsAssets) {
  ASSERT_EQ(Pack(out.path()), std::make_pair(0, std::string()));
  const base::Path server = out / "server/halvane_v2/android";
  const base::Path app = out / "app/assetbundles";

  // The same list for the server and the app, with each bundle's CRC-32 and size.
  const std::string list = *base::ReadFile(server / "assetbundles_crc_v2.list");
  EXPECT_EQ(*base::ReadFile(app / "assetbundles_crc_v2.list"), list);
  std::vector<std::string> flags;
  for (const std::string& line : base::Split(list, '\n')) {
    if (line.empty()) continue;
    // The fields are name, shipped, CRC-32, size and needed while loading. The app folder must
    // hold a bundle exactly when the second field is 1.
    const std::vector<std::string> fields = base::Split(line, ',');
    ASSERT_EQ(fields.size(), 5U) << line;
    const std::string bytes = *base::ReadFile(server / fields[0]);
    EXPECT_EQ(fields[2], std::to_string(base::Crc32(bytes)));
    EXPECT_EQ(fields[3], std::to_string(bytes.size()));
    EXPECT_EQ(std::filesystem::exists(app / fields[0]), fields[1] == "1") << fields[0];
    flags.push_back(fields[0] + " " + fields[1] + fields[4]);
  }
  // The map bundle is not in the plan; the packer adds it itself.
  EXPECT_THAT(flags, ElementsAre("assets_mapshort_v2.assetbundle 11", "launch.assetbundle 10", "lua2.assetbundle 11",
                                 "lua2t1.assetbundle 10", "themes/theme12.assetbundle 00"));

  const auto map = AssetBundle::OpenFile(app / "assets_mapshort_v2.assetbundle");
  const auto mapText = std::dynamic_pointer_cast<TextAsset>(map->LoadAsset("AssetsMapShortV2.bytes"));
  ASSERT_TRUE(mapText);
  // A map key is the last 16 of the 32 hex digits of the path's MD5, taken after a script's name
  // has gained `.bytes`. The map's text ends with a line break, hence the empty last piece below.
  const auto key = [](std::string_view path) { return base::Md5Hex(path).substr(16); };
  EXPECT_THAT(
      base::Split(mapText->text(), '\n'),
      ElementsAre("lua2," + key("Lua2/Common/Main.lua.bytes"), "lua2," + key("Lua2/GameMain.lua.bytes"),
                  "lua2t1," + key("Lua2T1/Reel.lua.bytes"), "themes/theme12," + key("Themes/Theme12/Images/Reel.png"),
                  "launch," + key("UI/Launch/UILaunch.prefab"), "launch," + key("UI/Launch/bg.png"), ""));

  const auto manifestBundle = AssetBundle::OpenFile(server / "assetbundles");
  const auto manifest =
      std::dynamic_pointer_cast<AssetBundleManifest>(manifestBundle->LoadAsset("AssetBundleManifest"));
  ASSERT_TRUE(manifest);
  // Four planned bundles and the map; the manifest's own bundle is not counted.
  EXPECT_EQ(manifest->GetAllAssetBundles().size(), 5U);
  EXPECT_THAT(manifest->GetDirectDependencies("themes/theme12.assetbundle"), ElementsAre("launch.assetbundle"));

  const auto scripts = AssetBundle::OpenFile(app / "lua2.assetbundle");
  // An asset answers to its full path and, as `GameMain.lua.bytes` does below, to its file name
  // alone.
  const auto main =
      std::dynamic_pointer_cast<TextAsset>(scripts->LoadAsset("Assets/AssetsPackage/Lua2/Common/Main.lua.bytes"));
  ASSERT_TRUE(main);
  // Fewer than 500 of the 2000 bytes, so a script stored raw would fail here.
  EXPECT_LT(main->text().size(), mainScript.size() / 4);
  EXPECT_EQ(Unpickle(main->text()), mainScript);
  const auto short_ = std::dynamic_pointer_cast<TextAsset>(scripts->LoadAsset("GameMain.lua.bytes"));
  EXPECT_EQ(short_->text(), std::string(1, '\0') + "GameMain = {}");  // Too short to gain from packing.

  const auto launch = AssetBundle::OpenFile(app / "launch.assetbundle");
  const auto screen = std::dynamic_pointer_cast<SceneObject>(launch->LoadAsset("UILaunch.prefab"));
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Instantiate(*screen, nullptr).transform().Find("Bar"));
  EXPECT_TRUE(launch->LoadAsset("Assets/AssetsPackage/UI/Launch/bg.png", &reflect::TypeOf<Sprite>()));
}

TEST_F(PackTest, TheSameSourceGivesTheSameBytes) {
  const support::TemporaryFolder again;
  ASSERT_EQ(Pack(out.path()).first, 0);
  // Only the file's time changes, not its text, so a timestamp copied into the output would show
  // up as a difference.
  std::filesystem::last_write_time(source / "Lua2/GameMain.lua",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(30));
  ASSERT_EQ(Pack(again.path()).first, 0);
  const auto first = FilesBelow(out.path());
  // The server folder has five bundles, the manifest and the list, 7 files; the app folder has the
  // list and the four shipped bundles, 5 files.
  EXPECT_EQ(first.size(), 12U);
  EXPECT_TRUE(first == FilesBelow(again.path()));
}

TEST_F(PackTest, FaultsInTheSourceEndItWithOneLine) {
  // Packed only by the plan with `keyLength` 2, whose map keys are so short that two of the sixty
  // files share one.
  for (int index = 0; index < 60; ++index) Put(base::Format("Many/{0}.txt", index), "x");
  const struct {
    std::string plan;
    std::string error;
  } cases[] = {
      {R"({"bundles": [{"name": "a.assetbundle", "paths": ["Lua2", "Nope/x.png"]}]})", "Nope/x.png: no such file"},
      {R"({"bundles": [{"name": "a.assetbundle", "paths": ["Lua2"]}, {"name": "b.assetbundle", "paths": ["Lua2/GameMain.lua"]}]})",
       "\"Lua2/GameMain.lua.bytes\" is in both a.assetbundle and b.assetbundle"},
      {R"({"keyLength": 2, "bundles": [{"name": "many.assetbundle", "paths": ["Many"]}]})", "have the same map key"},
      {R"({"bundles": [{"name": "a.assetbundle", "paths": ["../x"]}]})", "leads outside the source folder"},
      {R"({"bundles": [{"name": "a.zip", "paths": []}]})", "a bundle's name is a relative path ending in .assetbundle"},
      {R"({"bundles": [{"name": "a.assetbundle", "dependencies": ["b.assetbundle"]}]})",
       "depends on the unknown b.assetbundle"},
      {R"({"bundles": [{"name": "a.assetbundle", "shiped": true}]})", "bundles[0] has an unknown key \"shiped\""},
      {R"({"bundles": [)", "bundles.json: "},
  };
  for (const auto& [plan, error] : cases) {
    SCOPED_TRACE(plan);
    Plan(plan);
    // `fresh` does not exist beforehand and must not exist afterwards: a refused plan may not
    // leave a half-written folder.
    const auto [status, output] = Pack(out / "fresh");
    EXPECT_EQ(status, 2);
    EXPECT_THAT(output, HasSubstr(error));
    // When the first line break is also the last character, the output is exactly one line.
    EXPECT_TRUE(output.starts_with("slotshell-pack: ") && output.find('\n') == output.size() - 1) << output;
    EXPECT_FALSE(std::filesystem::exists(out / "fresh"));
  }
  EXPECT_EQ(Pack(source / "nowhere").first, 2);  // bundles.json is missing there.
  std::filesystem::remove(source / "bundles.json");
  EXPECT_THAT(Pack(out.path()).second, HasSubstr("bundles.json: no such file"));
}

}  // namespace
}  // namespace engine
