/*
 * Checks how the language zone is chosen and how font sets and word tables are then loaded from
 * packed bundles, through C++ and through Lua. A load runs as a routine: the manager takes the
 * zone, reads the font set and the system table from their bundles and leaves the results in the
 * static state of Localization. That state outlasts a single load, so the order of loads within a
 * test matters, and errors are taken after a step so that the next step starts with none.
 */
#include "shell/localization/localization_manager.h"

#include <nlohmann/json.hpp>

#include "engine/system/preferences.h"
#include "reflect/json.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_request.h"
#include "shell/localization/localization.h"
#include "support/loopback_collector.h"
#include "support/packed_content.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;
using LocalizationManagerTest = support::PlayerTest;

TEST_F(LocalizationManagerTest, TheFirstRunTakesTheDevicesLanguageAndLaterRunsKeepIt) {
  // Territory and encoding do not matter: de_AT.UTF-8 gives DE. Both spellings of Chinese give
  // ZHTW, and a language without a zone of its own, such as pt_BR, falls back to EN.
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN", "ZHTW"}, {"zh-Hant", "ZHTW"}, {"fr", "FR"},    {"de_AT.UTF-8", "DE"},
      {"ja", "JP"},      {"es_MX", "ES"},     {"pt_BR", "EN"}, {"en", "EN"},
  };
  for (const auto& [locale, zone] : cases) {
    // Each case has to count as a first run; a language stored by the case before would win over
    // the device's.
    Preferences::DeleteAll();
    settings.device.language = locale;
    Restart();
    LocalizationManager::Instance().Startup();
    EXPECT_EQ(Eval<std::string>("CS.LocalizationManager.Instance:GetLocalZone()"), zone) << locale;
    EXPECT_EQ(Preferences::GetInt("LOCALIZATION_TIPS"), 1);
  }

  Lua("CS.LocalizationManager.Instance:ChangeLocalZone('FR')");
  // The loop's last case stored EN. Neither the change to FR in memory nor the device's new
  // language may replace it.
  settings.device.language = "ja";
  Restart();
  LocalizationManager::Instance().Startup();
  EXPECT_EQ(Preferences::GetString("Language"), "EN") << "a change in memory is not stored";
  EXPECT_EQ(Eval<int>("CS.LocalizationManager.Instance:GetSystemLanguage()"), 22);
}

// A packed game's localization: the French font set, system word tables in three languages and an extra table. The
// launch records are caught on their way to the collector.
class LocalizedContentTest : public support::PlayerTest {
 protected:
  // The settings are filled before SetUp starts the base fixture. The collector is a member, so it
  // already exists when its address is asked for here.
  LocalizedContentTest() { settings.texts = {{"CDN_URL", "http://cdn.test/"}, {"SPLUNK_POST_URL", collector.url()}}; }

  void SetUp() override {
    PlayerTest::SetUp();
    Put("I18N/I18N_FR/Sans.ttf", "plain glyphs");
    Put("I18N/I18N_FR/Rich.ttf", "rich glyphs");
    // The two arrays differ in length on purpose: index 0 is an empty slot in both, and index 2 is
    // past the end of Fonts but holds Rich in TMPFonts.
    Put("I18N/I18N_FR/FontsDic.asset", R"({"type": "FontsDic", "fields": {
        "Fonts": [null, "Sans.ttf"], "TMPFonts": [null, "Sans.ttf", "Rich.ttf"]}})");
    // System rows hold one text for the file's language, whatever the header lists. The doubled
    // backslash puts a backslash and an n into the file, which loading turns into a line break.
    Put("I18N/Words_Sys/FR.csv", "key,EN,FR\ngreet,Bonjour\nspin,Tourne\nlines,Une\\nDeux\n");
    // This name differs from the one above only in case, so the file system has to tell the two
    // apart.
    Put("I18N/Words_Sys/fr.csv", "key,EN,FR\ngreet,Salut\n");
    Put("I18N/Words_Sys/EN.csv", "key,EN,FR\r\ngreet,Hello\r\n");
    Put("I18N/Extra/Slots.csv", "key,EN,FR\nspin,Spin,\"Tourner, vite\"\nbet,Bet,Mise\n");
    Put("Localization/LocalizationSystem.csv", "key,EN,FR\ndev,In development,En cours\n");
    ASSERT_TRUE(content.PackAndOpen(*this, R"({"bundles": [
        {"name": "dev.assetbundle", "paths": ["Localization"]},
        {"name": "i18n/i18n_fr.assetbundle", "paths": ["I18N/I18N_FR"], "shipped": true},
        {"name": "i18n/words.assetbundle", "paths": ["I18N/Words_Sys", "I18N/Extra"], "shipped": true}]})"));
  }

  void Put(const std::string& path, std::string_view text) { content.Put(path, text); }

  // As the update check does: to its end.
  void Load(const std::string& language) {
    // Fonts left by an earlier load are released first, so a font set found afterwards comes from
    // this one. The texts are not cleared. A failed ASSERT_TRUE below leaves only this helper, not
    // the calling test.
    Localization::ReleaseFontDic();
    LocalizationManager& manager = LocalizationManager::Instance();
    manager.ChangeLocalZone(language);
    const auto loading = AssetBundleManager::Instance().StartRoutine(manager.LoadLocalizationAsync());
    ASSERT_TRUE(StepUntil([&] { return loading->IsDone(); }));
  }

  // What each launch record of the localization step said, in order, once `count` have arrived.
  std::vector<std::string> Reported(size_t count) {
    // The wait counts launch events of every step, while the result holds only those of step 5.
    // From ",step=5,point=2,..." it keeps "point=2", cut at the next comma.
    std::vector<std::string> points;
    EXPECT_TRUE(StepUntil([&] { return collector.Events("launch").size() >= count; }));
    for (const std::string& event : collector.Events("launch")) {
      const size_t step = event.find(",step=5,");
      if (event.starts_with("eid=6,") && step != std::string::npos) {
        const size_t point = event.find("point=", step);
        points.push_back(event.substr(point, event.find(',', point) - point));
      }
    }
    return points;
  }

  support::LoopbackCollector collector;
  support::PackedContent content;
};

TEST_F(LocalizedContentTest, TheLaunchLoadsTheFontSetAndTheSystemTableOfTheLanguage) {
  Preferences::SetString("Language", "FR");
  LocalizationManager& manager = LocalizationManager::Instance();
  const auto loading = AssetBundleManager::Instance().StartRoutine(manager.LoadLocalizationAsync());
  ASSERT_TRUE(StepUntil([&] { return loading->IsDone(); }));

  // FR has index 1 because the key column is not counted. The extra table replaces the system text
  // of spin, and unloading removes the key instead of bringing "Tourne" back; greet, which the
  // extra table lacks, is untouched. The last two calls, with an empty and a nil path, give the
  // two errors checked below.
  Lua(R"(
    local manager = CS.LocalizationManager.Instance
    expect({manager:GetString("greet"), manager:GetString("lines")}, {"Bonjour", "Une\nDeux"})
    expect(CS.Localization.languageIndex, 1)
    local fonts = CS.Localization.fontsDic
    expect({fonts:HasFont(0), fonts:HasFont(1), fonts:HasFont(2)}, {false, true, false})
    expect({fonts:HasTMPFont(2), fonts:GetTMPFont(2).name, fonts:GetFont(2)}, {true, "Rich"})
    expect(manager:GetPath("UI/lang_en/Logo.png"), "UI/lang_fr/Logo.png")

    manager:LoadExtraCSVTable("I18N/Extra/Slots.csv")
    expect({manager:GetString("spin"), manager:GetString("bet")}, {"Tourner, vite", "Mise"})
    manager:UnloadExtraCSVTable("I18N/Extra/Slots.csv")
    expect({manager:GetString("spin"), manager:GetString("bet"), manager:GetString("greet")}, {"", "", "Bonjour"})
    manager:LoadExtraCSVTable("")
    manager:UnloadExtraCSVTable(nil))");
  EXPECT_EQ(Localization::fontsDic()->GetFont(1)->bytes, "plain glyphs");
  EXPECT_THAT(TakeErrors(), ElementsAre("@halvane LoadExtraCSVTable: filePath is null or empty.",
                                        "@halvane UnloadExtraCSVTable: filePath is null or empty"));

  // The font set's request was held once, for the store.
  const std::shared_ptr<FontsDic> fonts = Localization::fontsDic();
  // This load adds a reference of its own, so a count of 2 leaves exactly one for the store, and
  // releasing the font set has to give that one back.
  const std::shared_ptr<AssetRequest> request =
      AssetBundleManager::Instance().LoadAsset("I18N/I18N_FR/FontsDic.asset", &reflect::TypeOf<FontsDic>());
  EXPECT_EQ(request->refCount, 2);
  Localization::ReleaseFontDic();
  EXPECT_EQ(request->refCount, 1);
  EXPECT_FALSE(fonts->IsAlive());
  EXPECT_FALSE(Localization::fontsDic());
}

TEST_F(LocalizedContentTest, WhatALanguageLacksIsLoggedAndTheLoadGoesOn) {
  Load("EN");
  EXPECT_FALSE(Localization::fontsDic()) << "English keeps the texts' own fonts";
  EXPECT_EQ(Localization::Get("greet"), "Hello");
  EXPECT_THAT(TakeErrors(), IsEmpty());

  Step();
  // The first load's points are counted so that they can be cut off the front of the later list.
  const size_t before = Reported(4).size();
  Load("DE");
  Step();
  const std::vector<std::string> points = Reported(before + 4);
  EXPECT_THAT(std::vector(points.begin() + static_cast<std::ptrdiff_t>(before), points.end()),
              ElementsAre("point=1", "point=2", "point=3", "point=4"))
      << "failed loads are reported too";
  EXPECT_FALSE(Localization::fontsDic());
  EXPECT_EQ(Localization::Get("greet"), "Hello") << "the texts stay without a table";
  EXPECT_THAT(TakeErrors(), ElementsAre("@halvane LoadLocalizationAsync: Failed to load FontsDic. "
                                        "I18N/I18N_DE/FontsDic.asset. Error: error! file not exist:"
                                        "I18N/I18N_DE/FontsDic.asset",
                                        "@halvane LoadSysWords: loader.asset is null. I18N/Words_Sys/DE.csv"));

  // The font set's folder takes the zone's spelling, the table's the stored one, which is no column of its header.
  Load("fr");
  ASSERT_TRUE(Localization::fontsDic());
  EXPECT_EQ(Localization::Get("greet"), "Salut");
  EXPECT_EQ(Localization::languageIndex(), -1);

  // Only the table is reported missing: no font set is asked for, and the table's path keeps the
  // spelling that was passed in.
  Load("pt");
  EXPECT_THAT(TakeErrors(), ElementsAre("@halvane LoadSysWords: loader.asset is null. I18N/Words_Sys/pt.csv"));

  Lua(R"(
    local manager = CS.LocalizationManager.Instance
    manager.localImagePool = {[7] = true}
    manager.localImagePool[9] = true
    expect({manager.localImagePool[7], manager.localImagePool[9], #manager.localImagePool}, {true, true, 2})
    manager:ChangeLocalZone("FR")
    expect(#manager.localImagePool, 0)
    manager:LoadExtraCSVTable("I18N/Extra/Missing.csv"))");
  EXPECT_THAT(TakeErrors(), ElementsAre("@halvane LoadExtraCSVTable: loader.asset is null. I18N/Extra/Missing.csv. "
                                        "Error: error! file not exist:I18N/Extra/Missing.csv"));

  // The development bundle is not marked as shipped, so the packed file is copied into the
  // persistent folder by hand before the routine looks for it.
  base::ReplaceFile(folders.persistent() / "assetbundles/dev.assetbundle",
                    *base::ReadFile(root / "server/halvane_v2/android/dev.assetbundle"));
  Preferences::SetString("Language", "FR");
  const auto development =
      AssetBundleManager::Instance().StartRoutine(LocalizationManager::Instance().LoadDevelopmentTable());
  ASSERT_TRUE(StepUntil([&] { return development->IsDone(); }));
  EXPECT_EQ(Localization::Get("dev"), "En cours");
}

}  // namespace
}  // namespace shell
