#include "base/files.h"
#include "base/text.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/instantiate.h"
#include "engine/content/text_asset.h"
#include "engine/system/settings.h"
#include "engine/ui/image.h"
#include "reflect/registry.h"
#include "support/player_test_base.h"
#include "support/process.h"

namespace engine {
namespace {

// The sample game, packed as the demonstration packs it.
class SampleTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    support::Process packer({support::Program("slotshell-pack").string(), sample().string(), packed.path().string()});
    ASSERT_EQ(packer.Wait(), 0) << packer.Output();
  }

  static base::Path sample() { return support::SourceFolder() / "sample"; }

  std::shared_ptr<AssetBundle> Open(const std::string& bundle) {
    return AssetBundle::OpenFile(packed / "server/halvane_v2/android" / bundle);
  }

  support::TemporaryFolder packed;
};

TEST_F(SampleTest, TheLaunchScreenHasEveryPartThatTheShellLooksFor) {
  const auto launch = Open("launch.assetbundle");
  const auto screen = std::dynamic_pointer_cast<SceneObject>(launch->LoadAsset("UILaunch.prefab"));
  ASSERT_TRUE(screen);
  const Transform& copy = Instantiate(*screen, nullptr).transform();

  const std::string rewards = "board/tap_coins/waiting_download_rewards/";
  const std::string chooser = "board/server_urls_2/";
  const struct {
    std::string path;
    std::string component;  // Empty: any object will do.
  } parts[] = {
      {"board/launch_idle/bg", "Engine.Image"},
      {"board/launch_idle/bg_act", "Engine.Image"},
      {"board/launch_idle/title_holder", ""},
      {"board/launch_idle/btnContact", "Engine.Button"},
      {"board/loading", ""},
      {"board/loading/progress_bar", "Engine.Image"},
      {"board/loading/progress_bar/progress_effect", ""},
      {"board/loading/progress_txt", "Engine.Text"},
      {"board/facebook", ""},
      {rewards + "tapcoins", "Engine.Button"},
      {rewards + "tapcoins/flag", "Engine.SkeletalGraphic"},
      {rewards + "tap", "Engine.Image"},
      {rewards + "bg/coin", "Engine.Text"},
      {rewards + "bg/total", "Engine.Image"},
      {rewards + "add_coins_efx/coin_add/Text/coin_1", ""},
      {rewards + "add_coins_efx/coin_add/Text/coin_1200", ""},
      {rewards + "add_coins_efx/coin_add/Text/coin_12000", ""},
      {chooser + "Viewport/Content", ""},
      {chooser + "temp/item/title", "Engine.Text"},
      {chooser + "temp/item/layout", ""},
      {chooser + "btnRefresh", "Engine.Button"},
      {chooser + "btnClear", "Engine.Button"},
      {"bgm", "Engine.AudioSource"},
  };
  for (const auto& [path, component] : parts) {
    SCOPED_TRACE(path);
    const Transform* part = copy.Find(path);
    ASSERT_TRUE(part);
    if (!component.empty()) {
      EXPECT_TRUE(part->sceneObject().GetComponent(*reflect::Types().Find(component)));
    }
  }
  const auto* bar = copy.Find("board/loading/progress_bar")->sceneObject().GetComponent<Image>();
  EXPECT_EQ(bar->type, ImageType::Filled);
  EXPECT_EQ(bar->fillAmount, 0);

  const auto game = Open("game.assetbundle");
  EXPECT_TRUE(std::dynamic_pointer_cast<SceneObject>(game->LoadAsset("GameScreen.prefab")));
}

TEST_F(SampleTest, BothLanguagesHaveTheSameWords) {
  const auto words = Open("i18n.assetbundle");
  std::vector<std::vector<std::string>> keys;
  for (const std::string language : {"EN", "FR"}) {
    const auto table = std::dynamic_pointer_cast<TextAsset>(
        words->LoadAsset("Assets/AssetsPackage/I18N/Words_Sys/" + language + ".csv"));
    ASSERT_TRUE(table) << language;
    const std::vector<std::string_view> lines = base::SplitLines(table->text());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "KEY," + language);
    keys.emplace_back();
    for (const std::string_view line : lines) keys.back().emplace_back(line.substr(0, line.find(',')));
    keys.back().erase(keys.back().begin());
  }
  EXPECT_EQ(keys[0], keys[1]);
  EXPECT_GT(keys[0].size(), 5U);
}

TEST_F(SampleTest, ScriptsCompileAndTheSettingsPointAtLoopback) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sample())) {
    if (entry.path().extension() != ".lua") continue;
    SCOPED_TRACE(entry.path().string());
    ++scripts;
    const std::string source = *base::ReadFile(entry.path());
    ASSERT_EQ(source.find("]==]"), std::string::npos);
    Lua("assert(load([==[" + source + "]==]))");
  }
  EXPECT_EQ(scripts, 6);

  // The demonstration fills in the ports, the token and the key.
  std::string text = *base::ReadFile(sample() / "settings.json");
  for (const auto& [placeholder, value] : std::map<std::string, std::string>{
           {"{HTTP_PORT}", "8082"}, {"{COLLECTOR_TOKEN}", "token"}, {"{ACCESS_KEY}", "key"}}) {
    text = base::ReplaceAll(text, placeholder, value);
  }
  base::ReplaceFile(root / "settings.json", text);
  const Settings settings = Settings::Load(root / "settings.json");
  int addresses = 0;
  for (const auto& [name, value] : settings.texts) {
    if (!name.ends_with("_URL")) continue;
    ++addresses;
    EXPECT_TRUE(value.starts_with("http://127.0.0.1:8082")) << name << " = " << value;
  }
  EXPECT_EQ(addresses, 5);
}

}  // namespace
}  // namespace engine
