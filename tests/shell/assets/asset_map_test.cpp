#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "engine/scene/world.h"
#include "shell/assets/assets.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using AssetMapTest = support::PlayerTest;

std::string BundleOf(std::string_view path) {
  std::string bundle;
  Assets::GetAssetBundleName(path, bundle);
  return bundle;
}

std::string Line(std::string_view bundle, std::string_view path, int length = 16) {
  return std::string(bundle) + "," + Assets::ComputeMD5(path, length);
}

TEST_F(AssetMapTest, KeysAreTheLastDigitsOfTheDigest) {
  EXPECT_EQ(Assets::ComputeMD5("abc", 32), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Assets::ComputeMD5("abc", 16), "d6963f7d28e17f72");
  EXPECT_EQ(Assets::ComputeMD5("abc", 8), "28e17f72");
  EXPECT_EQ(Assets::ComputeMD5("abc", 7), "28e17f72") << "an odd length takes one digit more";
  EXPECT_EQ(Assets::ComputeMD5("abc", 0), "");
  EXPECT_EQ(Assets::ComputeMD5("ABC", 8), "3525e932") << "the path is taken as it is";
}

TEST_F(AssetMapTest, LinesMapKeysToBundlesWhateverEndsThem) {
  const std::string map = Line("lua2", "Lua2/Common/Main.lua.bytes") + "\r\n" + "no comma\r" +
                          Line("ui/launch", "UI/Launch.prefab") + "\n" + "comma last,\n" + "x,1,2\r\n" +
                          Line("", "Loose.png") + "\n";
  Assets::Initialize(map, 10);
  EXPECT_EQ(Assets::encodeLength(), 16);
  EXPECT_EQ(BundleOf("Lua2/Common/Main.lua.bytes"), "lua2.assetbundle");
  EXPECT_EQ(BundleOf("UI/Launch.prefab"), "ui/launch.assetbundle");
  EXPECT_EQ(BundleOf("Loose.png"), ".assetbundle") << "an empty bundle name is a name";
  EXPECT_EQ(BundleOf("lua2/common/main.lua.bytes"), "");
  EXPECT_THAT(Assets::GetAllAssetPaths(), testing::Contains("1,2")) << "split at the first comma";
  EXPECT_EQ(Assets::GetAllAssetPaths().size(), 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Invalid line: no comma"), EndsWith("Invalid line: comma last,")));

  std::string bundle = "stale";
  EXPECT_EQ(Assets::GetSearchPath("Nowhere/a.png", bundle), "Nowhere/a.png");
  EXPECT_EQ(bundle, "");
}

TEST_F(AssetMapTest, TheFirstKeyFixesTheLengthForTheRun) {
  const std::string tooLong = "long," + std::string(33, 'a');
  Assets::Initialize(tooLong + "\n" + Line("one", "a.png", 8), 10);
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Invalid line: " + tooLong)));
  EXPECT_EQ(Assets::encodeLength(), 8) << "a key longer than a digest never sets the length";
  EXPECT_EQ(BundleOf("a.png"), "one.assetbundle");

  Assets::Initialize(Line("two", "b.png", 16), 10);
  EXPECT_EQ(Assets::encodeLength(), 8);
  EXPECT_EQ(BundleOf("b.png"), "") << "its keys are of another length";
  EXPECT_EQ(BundleOf("a.png"), "") << "the old map is gone";
}

TEST_F(AssetMapTest, ARepeatedKeyStopsTheParse) {
  const std::string map = Line("first", "a.png") + "\n" + Line("again", "a.png") + "\n" + Line("later", "b.png");
  EXPECT_THROW(Assets::Initialize(map, 10), base::Error);
  EXPECT_EQ(BundleOf("a.png"), "first.assetbundle");
  EXPECT_EQ(BundleOf("b.png"), "");
}

TEST_F(AssetMapTest, FourFoldersNameTheirOwnBundles) {
  Assets::Initialize(Line("mapped", "Themes/Theme3/x.png"), 10);
  const std::pair<const char*, const char*> cases[] = {
      {"Themes/Theme12/Images/Reel.png", "themes/theme12.assetbundle"},
      {"ThemeMap/Map1/a.png", "thememap/map1.assetbundle"},
      {"ThemeLogoNew/Logo7/big/a.png", "themelogonew/logo7.assetbundle"},
      {"Advertise/banner.png", "advertise.assetbundle"},
      {"Themes/Theme3/x.png", "mapped.assetbundle"},
      {"themes/a.png", ""},
      {"Themes", ""},
      {"Other/Theme1/a.png", ""},
  };
  for (const auto& [path, bundle] : cases) EXPECT_EQ(BundleOf(path), bundle) << path;
}

TEST_F(AssetMapTest, TheFirstStartMakesTheComponentAndTheFolders) {
  Assets::Initialize("", 4);
  Assets::Initialize("", 10);
  EXPECT_EQ(engine::Slot<engine::World>().FindComponents<Assets>().size(), 1);
  EXPECT_TRUE(engine::SceneObject::Find("/Assets"));
  const Assets::Settings& settings = Assets::settings();
  EXPECT_EQ(settings.MAX_BUNDLES_PERFRAME, 10);
  EXPECT_EQ(settings.platform, "Android");
  EXPECT_EQ(settings.localProtocol, "");
  EXPECT_EQ(settings.basePath, (folders.packaged / "assetbundles").generic_string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(settings.updatePath));

  EXPECT_EQ(Assets::GetDataPath("a.assetbundle"), settings.basePath);
  base::ReplaceFile(settings.updatePath + "a.assetbundle", "zip");
  EXPECT_EQ(Assets::GetDataPath("a.assetbundle"), settings.updatePath);
  std::filesystem::remove(settings.updatePath + "a.assetbundle");
  EXPECT_EQ(Assets::GetDataPath("a.assetbundle"), settings.basePath);
}

TEST_F(AssetMapTest, TheSharedStateNamesTheServersFiles) {
  Assets::DynamicServerUrl() = "http://cdn/halvane_v2/android/";
  EXPECT_EQ(Assets::URL_CDN_MANIFEST(), "http://cdn/halvane_v2/android/assetbundles");
  EXPECT_EQ(Assets::URL_CDN_CRC_LIST(), "http://cdn/halvane_v2/android/assetbundles_crc_v2.list");
  EXPECT_EQ(Assets::URL_CDN_CRC_VERSION(), "http://cdn/halvane_v2/android/crc_version_v2.xx");
  EXPECT_EQ(Assets::LOCAL_ASSETBUNDLE_DIR(), (folders.persistent() / "assetbundles").string());
  EXPECT_EQ(Assets::LOCAL_CRC_LIST_FILE_PATH(), (folders.persistent() / "assetbundles_crc.list").string());
  EXPECT_EQ(Assets::YUANDUAN_CRC_LIST_FILE_PATH(), (folders.persistent() / "assetbundles_crc_remote.list").string());
}

TEST_F(AssetMapTest, WithoutAManifestBundlesHaveNoDependencies) {
  EXPECT_THAT(Assets::GetChildren("a.assetbundle"), IsEmpty());
  EXPECT_THAT(Assets::GetChildren("b.assetbundle"), IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace shell
