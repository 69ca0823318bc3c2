#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "devserver/dev_server.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/instantiate.h"
#include "engine/content/manifest.h"
#include "engine/content/text_asset.h"
#include "engine/render/drawing.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"
#include "engine/ui/image.h"
#include "reflect/registry.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/localization/localization_manager.h"
#include "shell/scripting/lua_manager.h"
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

// The first scene's UI root, with the layer that the launch screen goes in, on a canvas scaled from 720 x 1465, and
// the event system that takes the pointer to it.
constexpr std::string_view kUIRoot = R"(
  local E = CS.Engine
  local root = E.SceneObject("UIRoot")
  root:AddComponent(typeof(E.Canvas))
  root:AddComponent(typeof(E.GraphicRaycaster))
  local events = E.SceneObject("EventSystem")
  events:AddComponent(typeof(E.EventSystem))
  events:AddComponent(typeof(E.PointerInputModule))
  local scaler = root:AddComponent(typeof(E.CanvasScaler))
  scaler.uiScaleMode, scaler.referenceResolution = E.ScaleMode.ScaleWithScreenSize, {720, 1465}
  local layer = root
  for _, name in ipairs({"Layers", "LaunchLayer"}) do
    layer = E.SceneObject(name, layer.transform)
    layer.transform.anchorMin, layer.transform.anchorMax = {0, 0}, {1, 1}
  end
)";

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

TEST_F(SampleTest, TheShellDrivesItsLaunchScreen) {
  lua().SetGlobal("bundlePath", (packed / "server/halvane_v2/android/launch.assetbundle").string());
  Lua(kUIRoot);
  Lua(R"(
    local E = CS.Engine
    E.Preferences.SetString("Language", "FR")
    local template = E.AssetBundle.OpenFile(bundlePath):LoadAsset("UILaunch.prefab")
    E.SceneObject.Instantiate(template, E.SceneObject.Find("UIRoot/Layers/LaunchLayer").transform).name = "UILaunch"
    launch = CS.AssetBundles.LaunchUI.instance
    launch:Startup()
    launch:SetTotalAbSize(20000000)
    launch:SetProgress(0.5)
    local board = E.SceneObject.Find("UIRoot/Layers/LaunchLayer/UILaunch/board").transform
    function part(path)  -- Hidden ones too.
      return board:Find(path).sceneObject
    end
  )");
  Step(120);  // The bar fills at 0.3 a second.
  Lua(R"(
    local E = CS.Engine
    expect(part("loading/progress_bar"):GetComponent(typeof(E.Image)).fillAmount, 0.5)
    local text = part("loading/progress_txt"):GetComponent(typeof(E.Text)).text
    assert(text:find("\n10,666 / 20,000KB$"), text)
    assert(part("tap_coins/waiting_download_rewards").activeSelf)
    for _, path in ipairs({"tap", "bg/total"}) do
      local picture = part("tap_coins/waiting_download_rewards/" .. path)
      local french = picture:GetComponent(typeof(CS.UIMultiImage)):GetSpriteByName("FR")
      assert(french and rawequal(picture:GetComponent(typeof(E.Image)).sprite, french), path)
    end
  )");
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
    EXPECT_EQ(lines[0], "KEY,EN,FR") << "the same columns in each, so that French is the second language";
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
  EXPECT_GE(scripts, 11);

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

// The game itself, started as the update check starts it, against the development server, on a screen of the
// canvas's reference size so that a unit is a pixel.
class SampleGameTest : public SampleTest {
 protected:
  static constexpr const char* kAdUnit = "sample-rewarded";

  SampleGameTest() {
    settings.device.width = 720;
    settings.device.height = 1465;
    settings.texts["ADMOB_APTOIDE_AD_UNIT"] = kAdUnit;
    std::filesystem::create_directories(packed / "server");
    devserver::ServerOptions options{.root = packed / "server", .httpPort = 0, .tcpPort = 0};
    options.print = [this](const std::string& line) {
      const std::lock_guard lock(_mutex);
      _lines.push_back(line);
    };
    server = std::make_unique<devserver::DevServer>(std::move(options));
    settings.texts["CDN_URL"] = server->Url("/halvane_v2");
    settings.texts["DEV_URL"] = server->Url("");
  }

  ~SampleGameTest() override {
    Quit();
    server.reset();
  }

  // Installs the game as the update check leaves it, with the launch screen up, and runs the update check's end.
  void StartGame(const std::string& language) {
    // The app's folder holds what ships; what the first launch downloads is installed as the update check leaves it.
    for (const auto& entry : std::filesystem::directory_iterator(packed / "app/assetbundles")) {
      base::ReplaceFile(folders.packaged / "assetbundles" / entry.path().filename(), *base::ReadFile(entry.path()));
    }
    base::ReplaceFile(folders.persistent() / "assetbundles/game.assetbundle",
                      *base::ReadFile(packed / "server/halvane_v2/android/game.assetbundle"));
    Preferences::SetString("Language", language);
    Lua(kUIRoot);
    lua().SetGlobal("bundlePath", (folders.packaged / "assetbundles/launch.assetbundle").string());
    Lua(R"(
      local E = CS.Engine
      local template = E.AssetBundle.OpenFile(bundlePath):LoadAsset("UILaunch.prefab")
      E.SceneObject.Instantiate(template, E.SceneObject.Find("UIRoot/Layers/LaunchLayer").transform).name = "UILaunch"
      CS.AssetBundles.LaunchUI.instance:Startup()
      function text(path)
        return E.SceneObject.Find("UIRoot/Layers/GameScreen/" .. path):GetComponent(typeof(E.Text)).text
      end
    )");

    // The end of the update check: the manifest, the asset map, the script bundles, the words, then the game.
    shell::Assets::Manifest() = std::dynamic_pointer_cast<AssetBundleManifest>(
        AssetBundle::OpenFile(packed / "server/halvane_v2/android/assetbundles")->LoadAsset("AssetBundleManifest"));
    shell::AssetBundleManager& bundles = shell::AssetBundleManager::Instance();
    bundles.StartRoutine(bundles.Initialize());
    for (const char* name : {"lua2.assetbundle", "lua2t1.assetbundle"}) {
      bundles.StartRoutine(bundles.LoadLuaAssetbundle(name));
    }
    ASSERT_TRUE(StepUntil([&] { return bundles.initialized() && bundles.luaBundles().size() == 2; }));
    bundles.StartRoutine(shell::LocalizationManager::Instance().LoadLocalizationAsync());
    ASSERT_TRUE(StepUntil("CS.Localization.localizationHasBeenSet"));
    shell::LuaManager::Instance().StartLuaRuntime();
  }

  // A press and a release at screen pixels from the bottom left.
  void Click(float x, float y) {
    for (const bool pressed : {true, false}) {
      Lua(base::Format("CS.Desktop.Device.Pointer({0}, {1}, {2})", x, y, pressed ? "true" : "false"));
      Step();
    }
  }

  std::vector<std::string> lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
  }

  std::unique_ptr<devserver::DevServer> server;

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

TEST_F(SampleGameTest, HidesTheLaunchScreenAndGreetsItsServerInThePlayersLanguage) {
  ASSERT_NO_FATAL_FAILURE(StartGame("FR"));
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "Connecté. Dites bonjour au serveur !")"));
  Lua(R"(
    expect({text("title"), text("btnHello/label"), text("status")}, {"Lucky Loop", "Dire bonjour", "Français"})
    assert(not CS.Engine.SceneObject.Find("UIRoot/Layers/LaunchLayer"), "the launch screen is hidden")
    CS.Engine.SceneObject.Find("UIRoot/Layers/GameScreen/btnHello"):GetComponent(typeof(CS.Engine.Button)):Press()
  )");
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "Le serveur répond :\nThe development server is listening.")"));
  EXPECT_THAT(lines(), testing::Contains("tcp hello"));
}

TEST_F(SampleGameTest, TheShopSellsCoinsAndTheAdRewardsThePlayer) {
  ASSERT_NO_FATAL_FAILURE(StartGame("EN"));
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "Connected. Say hello to the server!")"));
  ASSERT_TRUE(StepUntil(R"(CS.SDKManager.Instance:GetLocalizedPriceById("coins_small") ~= nil and
                           CS.Pavex.AD.CSMobileAdsMgr.Instance:IsInitialized())"));
  Lua(R"(expect({text("btnShop/label"), text("btnAd/label")}, {"Shop", "Watch an ad"}))");

  Click(200, 450);  // The shop, left of the middle and above the hello button.
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "You bought 1000 coins!")"));
  ASSERT_TRUE(StepUntil(R"(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume") == 1)"));
  Lua(R"(
    local pays = calls("com.appcoins.AppCoinsAdapter", "ProductsStartPay")
    expect({#pays, pays[1][1]}, {1, "coins_small"})
    expect(#calls("MobileAds", "LoadRewardedAd"), 0))");

  Click(520, 450);  // The ad, right of the middle: none is loaded yet, so it loads one and shows it.
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "The ad gave you 20 coins!")"));
  Lua(R"(
    expect(calls("MobileAds", "LoadRewardedAd"), {{"sample-rewarded"}})
    expect(#calls("MobileAds", "Show"), 1)
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartPay"), 1))");
  Step();
  if (const char* keep = std::getenv("SLOTSHELL_KEEP_PICTURES")) {
    base::ReplaceFile(keep, Slot<Drawing>().Capture()->EncodePng());
  }
}

TEST_F(SampleGameTest, TheBonusWheelLandsOnTheDrawnPrizeAlsoWhenClosedDuringItsSpin) {
  ASSERT_NO_FATAL_FAILURE(StartGame("EN"));
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "Connected. Say hello to the server!")"));
  // The prize that the game drew and the one under the pointer, from its line in the log, for each stop so far.
  const auto stops = [this] {
    std::vector<std::pair<int, int>> found;
    for (const std::string& line : Logged()) {
      int shown = 0;
      int coins = 0;
      int drawn = 0;
      if (std::sscanf(line.c_str(), "sample game: the bonus wheel stopped on prize %d of %d coins (drawn: %d)", &shown,
                      &coins, &drawn) == 3) {
        found.emplace_back(shown, drawn);
      }
    }
    return found;
  };
  Lua(R"(
    popup = CS.Engine.SceneObject.Find("UIRoot/Layers/GameScreen/BonusWheel").transform:Find("popup").sceneObject
    expect({popup.activeSelf, text("BonusWheel/btnBonus/label")}, {false, "BONUS"}))");

  Click(640, 1385);  // The bonus button, in the top right corner.
  Lua(R"(expect({popup.activeSelf, text("BonusWheel/popup/result")}, {true, "Spin the wheel for free coins!"}))");
  Click(360, 372);  // The spin button, under the wheel.
  Lua(R"(expect(text("BonusWheel/popup/result"), ""))");
  ASSERT_TRUE(StepUntil(R"(text("BonusWheel/popup/result") ~= "")", 1.0 / 60));
  ASSERT_EQ(stops().size(), 1U);
  EXPECT_EQ(stops()[0].first, stops()[0].second);

  Click(360, 372);
  Step(30);
  Click(610, 1032);  // The close button, beside the wheel's top.
  Lua(R"(
    expect(popup.activeSelf, false)
    local result = popup.transform:Find("result"):GetComponent(typeof(CS.Engine.Text)).text
    assert(result:find("^You won %d+ coins!$"), result))");
  ASSERT_EQ(stops().size(), 2U);
  EXPECT_EQ(stops()[1].first, stops()[1].second);
}

TEST_F(SampleGameTest, TheKeyboardAndTheGamepadPlayTheGame) {
  ASSERT_NO_FATAL_FAILURE(StartGame("EN"));
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "Connected. Say hello to the server!")"));
  Lua(R"(
    local find = CS.Engine.SceneObject.Find
    popup = find("UIRoot/Layers/GameScreen/BonusWheel").transform:Find("popup").sceneObject
    reel = find("UIRoot/Layers/GameScreen/ReelBoard/window/reel1"):GetComponent(typeof(CS.CommonReel))
    spin = find("UIRoot/Layers/GameScreen/ReelBoard/btnSpin"):GetComponent(typeof(CS.Engine.Button)))");
  // A press and a release of a key or a gamepad button, a frame each.
  const auto press = [&](const char* device, const char* name) {
    Lua(base::Format("CS.Desktop.Device.{0}('{1}', true)", device, name));
    Step();
    Lua(base::Format("CS.Desktop.Device.{0}('{1}', false)", device, name));
    Step();
  };

  press("Key", "b");
  Lua(R"(expect(popup.activeSelf, true))");
  press("Key", "space");
  Lua(R"(expect({text("BonusWheel/popup/result"), reel.isSpinning}, {"", false}))");
  ASSERT_TRUE(StepUntil(R"(text("BonusWheel/popup/result") ~= "")", 1.0 / 60));
  press("GamepadButton", "buttonWest");
  Lua(R"(expect(popup.activeSelf, false))");

  press("GamepadButton", "buttonNorth");
  Lua(R"(expect(reel.isSpinning, true))");
  ASSERT_TRUE(StepUntil("spin.interactable", 1.0 / 60));  // Once the last reel has landed.
  press("Key", "enter");
  Lua(R"(expect(reel.isSpinning, true))");
}

TEST_F(SampleGameTest, TheSpinButtonLandsEachReelOnTheStopThatTheServerSent) {
  ASSERT_NO_FATAL_FAILURE(StartGame("EN"));
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "Connected. Say hello to the server!")"));
  const std::string strips = *base::ReadFile(sample() / "Lua2T1/Reels.lua");
  Lua("Strips = load([==[" + strips + "]==])()");
  Lua(R"(
    reels = {}
    for index = 1, 3 do
      local path = "UIRoot/Layers/GameScreen/ReelBoard/window/reel" .. index
      reels[index] = CS.Engine.SceneObject.Find(path):GetComponent(typeof(CS.CommonReel))
    end
    function Spinning() return reels[1].isSpinning or reels[2].isSpinning or reels[3].isSpinning end
    expect({text("ReelBoard/btnSpin/label"), Spinning()}, {"SPIN", false}))");

  Click(360, 697);  // The spin button, under the reels.
  Lua("expect({reels[1].isSpinning, reels[2].isSpinning, reels[3].isSpinning}, {true, true, true})");
  std::string reply;
  ASSERT_TRUE(StepUntil([&] {
    for (const std::string& line : lines()) {
      if (line.starts_with("tcp spin [")) reply = line;
    }
    return !reply.empty();
  }));
  ASSERT_TRUE(StepUntil("not Spinning()", 1.0 / 60));
  Lua("stops = {" + reply.substr(10, reply.size() - 11) + "}");
  Lua(R"(
    for index, reel in ipairs(reels) do
      local id
      for number, name in ipairs(Strips.symbols) do
        if name == Strips[index][stops[index]] then id = number end
      end
      local middle
      for _, symbol in pairs(reel.symbols) do
        if math.abs(symbol.transform.localPosition.y - reel:Calculate_pos_y(1)) < 0.01 then middle = symbol end
      end
      assert(middle and middle.image.sprite == reel.config.Sprites[id], "reel " .. index .. " shows its stop")
    end
    expect(CS.Engine.SceneObject.Find("UIRoot/Layers/GameScreen/ReelBoard/btnSpin")
               :GetComponent(typeof(CS.Engine.Button)).interactable, true))");
}

TEST_F(SampleGameTest, ThePayTableTurnsItsPagesUnderASwipe) {
  ASSERT_NO_FATAL_FAILURE(StartGame("FR"));
  ASSERT_TRUE(StepUntil(R"(text("panel/message") == "Connecté. Dites bonjour au serveur !")"));
  Lua(R"(
    local board = CS.Engine.SceneObject.Find("UIRoot/Layers/GameScreen/PayTable")
    pages = board.transform:Find("pages"):GetComponent(typeof(CS.Pavex.UIPageView))
    dots = board.transform:Find("dots"):GetComponent(typeof(CS.Pavex.UIDots))
    function pays(index)
      return pages.m_loopListView:ShownItem(index).transform:Find("pays"):GetComponent(typeof(CS.Engine.Text)).text
    end
    expect({pages.PageCount, pays(0), dots.m_numOfCells, dots.m_currentIndex}, {4, "rapporte 500", 4, 0})
  )");
  // A quick swipe to the left over the pay table, at the foot of the screen.
  for (const float x : {520.0F, 490.0F, 460.0F, 430.0F, 400.0F}) {
    Lua(base::Format("CS.Desktop.Device.Pointer({0}, 84, true)", x));
    Step();
  }
  Click(400, 84);
  Step(60);
  Lua(R"(expect({pages:GetCurNearestItemIndex(), pays(1), dots.m_currentIndex}, {1, "rapporte 200", 1}))");
  if (const char* keep = std::getenv("SLOTSHELL_KEEP_PICTURES")) {
    base::ReplaceFile(keep, Slot<Drawing>().Capture()->EncodePng());
  }
}

}  // namespace
}  // namespace engine
