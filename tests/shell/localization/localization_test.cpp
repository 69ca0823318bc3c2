/*
 * Checks the static text store with small tables made in memory, without bundles. Three loaders
 * feed it: LoadSysCSV empties the texts and refills them over several frames, LoadCSV adds the
 * column of the current language at once, and LoadLanguageTable keeps a list of texts per key, one
 * for each language. They share the language, its index and the known languages, so what a call
 * does depends on the calls before it.
 */
#include "shell/localization/localization.h"

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using engine::Preferences;
using testing::Contains;
using testing::ElementsAre;

class LocalizationTest : public support::PlayerTest {
 protected:
  static std::shared_ptr<engine::TextAsset> Table(std::string text) {
    return std::make_shared<engine::TextAsset>(std::move(text));
  }

  // Get has two kinds of miss: no value for an empty key, shown here as "<nothing>", and an empty
  // text for a key that is not found.
  static std::string Text(const std::string& key) { return Localization::Get(key).value_or("<nothing>"); }

  std::shared_ptr<engine::RoutineState> Run(engine::Routine routine) {
    return engine::SceneObject::Create("runner").transform().StartRoutine(std::move(routine));
  }
};

TEST_F(LocalizationTest, LookupsAndPathsFollowTheLanguage) {
  // Only the first lang_en in a path is replaced, and only in that exact case, with the language
  // put in as lower case. The log below is matched in full, so an extra dictionary load would fail
  // the test.
  Lua(R"(
    local L = CS.Localization
    expect(L.Get(""), nil)
    expect(L.Get(nil), nil)
    expect(L.Get("absent"), "")
    expect(L.language, "EN")
    expect(L.GetPath("ui/lang_en/banner.png"), "ui/lang_en/banner.png")
    L.language = "ZHTW"
    expect(L.GetPath("ui/lang_en/a/lang_en/b.png"), "ui/lang_zhtw/a/lang_en/b.png")
    expect(L.GetPath("ui/lang_EN/b.png"), "ui/lang_EN/b.png")
    expect(L.GetPath("ui/b.png"), "ui/b.png")
    expect(L.GetPath(""), "")
    L.language = "en"
    expect(L.GetPath("ui/lang_en/b.png"), "ui/lang_en/b.png"))");
  EXPECT_THAT(Logged(), ElementsAre("@halvane LoadDictionary EN False", "@halvane mDictionaryLite:  absent not found ",
                                    "@halvane LoadDictionary ZHTW False", "@halvane LoadDictionary en False"));
}

TEST_F(LocalizationTest, TheSystemTableArrivesFiveHundredRowsAFrameAfterAnEmptyOne) {
  Preferences::SetString("Language", "FR");
  EXPECT_EQ(Localization::language(), "FR");
  Localization::LoadCSV(*Table("key,FR\nold,vieux"));
  ASSERT_EQ(Text("old"), "vieux");

  // The byte order mark stays on the first header cell, as the known languages show further down,
  // without disturbing the search for FR.
  std::string table = "\xEF\xBB\xBFkey,EN,FR\r\n";
  for (int row = 0; row < 1201; ++row) {
    table += base::Format("k{0},texte {0}\\n, suite\r\n", row);
    // Both of these rows are dropped, one for having no comma and one for having no key. They do
    // not use up the first frame's 500, which still reaches k499.
    if (row == 9) table += "no comma\r\n,no key\r\n";
  }
  Localization::Reload();
  // Starting the routine already empties the table, before any Step. The 1201 rows then take three
  // frames, of 500, 500 and 201, and localizationHasBeenSet is raised only with the last.
  const auto routine = Run(Localization::LoadSysCSV(Table(table)));
  EXPECT_EQ(Text("old"), "") << "emptied at once";
  EXPECT_EQ(Text("k0"), "");

  Step();
  // The text is everything after the first comma, later commas included, with \n made a line break
  // and the carriage return removed.
  EXPECT_EQ(Text("k0"), "texte 0\n, suite");
  EXPECT_EQ(Text("k499"), "texte 499\n, suite");
  EXPECT_EQ(Text("k500"), "");
  EXPECT_EQ(Localization::languageIndex(), 1);
  EXPECT_FALSE(Localization::localizationHasBeenSet());
  Step();
  EXPECT_EQ(Text("k999"), "texte 999\n, suite");
  EXPECT_EQ(Text("k1000"), "");
  Step();
  EXPECT_EQ(Text("k1200"), "texte 1200\n, suite");
  EXPECT_TRUE(Localization::localizationHasBeenSet());
  EXPECT_TRUE(routine->IsDone());
  EXPECT_THAT(*Localization::knownLanguages(), ElementsAre("\xEF\xBB\xBFkey", "EN", "FR"));

  // A table whose header lacks the language keeps the index, and one without a line still ends as read.
  Localization::SetLanguage("DE");
  Run(Localization::LoadSysCSV(Table("key,EN\nk,v,w")));
  Step();
  EXPECT_EQ(Localization::languageIndex(), -1);
  EXPECT_EQ(Text("k"), "v,w");
  // Lowered by hand, so that the empty table has to be what raises it again.
  Localization::localizationHasBeenSet() = false;
  const auto empty = Run(Localization::LoadSysCSV(Table("")));
  Step();
  EXPECT_TRUE(empty->IsDone());
  EXPECT_TRUE(Localization::localizationHasBeenSet());
  EXPECT_TRUE(Run(Localization::LoadSysCSV(nullptr))->IsDone());
}

TEST_F(LocalizationTest, ExtraTablesFillTheColumnOfTheLanguage) {
  // DE is not in the header, so the index is -1 and the lookup gives the key "hello" itself, not
  // the English text. Choosing FR afterwards leaves the index alone; the system table sets it.
  Lua(R"(
    local L = CS.Localization
    local function csv(text) return CS.Engine.TextAsset(text) end
    CS.Engine.Preferences.SetString("Language", "DE")
    expect(L.LoadCSV(csv("key,EN,FR\nhello,Hello,Bonjour")), true)
    expect(L.languageIndex, -1)
    expect(L.Get("hello"), "hello")
    expect(L.knownLanguages, {"EN", "FR"})
    L.language = "FR"
    expect(L.languageIndex, -1)
    runner = CS.Engine.SceneObject("runner").transform
    runner:StartRoutine(L.LoadSysCSV(csv("key,EN,FR\ngreet,Bonjour\nbye,Au revoir\n"))))");
  Step(2);
  // With true as second argument the known languages stay those of the system table. An empty or
  // missing FR cell falls back to EN, a row with neither leaves the old text ("Au revoir"), a row
  // without a key is skipped, and the later of two greet rows wins. Without the argument, the
  // header id,FR,,EN, drops its blank cells and makes FR index 0. Unloading that table removes bye
  // altogether and does not restore its earlier text.
  Lua(R"(
    local L = CS.Localization
    local function csv(text) return CS.Engine.TextAsset(text) end
    expect(L.languageIndex, 1)
    expect(L.LoadCSV(csv('id,EN,FR\ngreet,Hi,"Salut, toi"\nonly,Only EN,\nshort,Short\n,skipped,x\nbye,,\n' ..
                         'greet,Hello,"Bonjour ""encore"""\n'), true), true)
    expect(L.knownLanguages, {"key", "EN", "FR"})
    expect({L.Get("greet"), L.Get("only"), L.Get("short"), L.Get("bye")},
           {'Bonjour "encore"', "Only EN", "Short", "Au revoir"})

    local own = csv("id,FR,,EN,\nbye,Salut,Bye\n")
    expect(L.LoadCSV(own), true)
    expect(L.knownLanguages, {"FR", "EN"})
    expect(L.languageIndex, 0)
    expect(L.Get("bye"), "Salut")
    L.UnloadCSV(own)
    L.UnloadCSV(nil)
    expect({L.Get("bye"), L.Get("greet")}, {"", 'Bonjour "encore"'})

    expect(L.LoadCSV(csv("just one\nrow,x")), false)
    expect(L.LoadCSV(csv("")), false)
    fails(function() L.LoadCSV(nil) end, "LoadCSV"))");
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to parse the specified data as a CSV file"));
}

TEST_F(LocalizationTest, ALanguageIsSelectedOnlyFromTheScriptsDictionary) {
  // Setting the same language again calls no listener. FR is not stored while only LoadCSV has
  // supplied texts; EN is, once a dictionary is assigned. JP has no column, so the index becomes
  // -1 and the stored EN stays. An empty language deletes the stored one and clears the texts.
  Lua(R"(
    local L = CS.Localization
    local heard = {}
    L.onLocalize = function() heard[#heard + 1] = "localize" end
    L.OnLanguageChanged = function() heard[#heard + 1] = "changed" end
    L.language = L.language
    expect(heard, {})
    expect(L.Reload(), true)
    expect(heard, {"localize"})
    expect(L.localizationHasBeenSet, false)

    L.LoadCSV(CS.Engine.TextAsset("key,EN,FR\nhello,Hello,Bonjour"))
    L.language = "FR"
    expect(CS.Engine.Preferences.HasKey("Language"), false)
    L.dictionary = {hello = {"Hello", "Bonjour"}}
    L.language = "EN"
    expect(L.languageIndex, 0)
    expect(CS.Engine.Preferences.GetString("Language"), "EN")
    expect(heard, {"localize", "localize", "changed"})
    L.language = "JP"
    expect(L.languageIndex, -1)
    expect(CS.Engine.Preferences.GetString("Language"), "EN")
    L.PrintAllKey()

    L.language = ""
    expect(CS.Engine.Preferences.HasKey("Language"), false)
    expect({L.Get("hello"), next(L.dictionary)}, {""})
    L.dictionary = nil
    expect(L.localizationHasBeenSet, false)

    L.loadFunction = function() error("never called") end
    expect(L.Reload(), false)
    expect(L.localizationHasBeenSet, true))");
  EXPECT_THAT(Logged(), Contains("Total Keys Count: 1"));
}

TEST_F(LocalizationTest, TheMultiLanguageLoaderWidensEntriesForNewLanguages) {
  int heard = 0;
  Localization::onLocalize() = [&] { ++heard; };
  // The second hi row wins and gives the one warning. Merging then appends DE to the known
  // languages, so hi keeps its French text between the new English and German ones, and new gets
  // empty texts where its row has none. The table without a language is refused and calls no
  // listener, hence 2.
  EXPECT_TRUE(Localization::LoadLanguageTable(*Table("key,EN,FR\nhi,Hello,Bonjour\nhi,Hey,Salut"), false));
  EXPECT_TRUE(Localization::LoadLanguageTable(*Table("key,DE,EN\nhi,Hallo,Hi there\nnew,Neu"), true));
  EXPECT_FALSE(Localization::LoadLanguageTable(*Table("key"), true));
  EXPECT_EQ(heard, 2);
  EXPECT_THAT(*Localization::knownLanguages(), ElementsAre("EN", "FR", "DE"));
  EXPECT_THAT(Localization::dictionary(), ElementsAre(testing::Pair("hi", ElementsAre("Hi there", "Salut", "Hallo")),
                                                      testing::Pair("new", ElementsAre("", "", "Neu"))));
  EXPECT_THAT(Logged(engine::LogType::Warning), ElementsAre("Localization key 'hi' is already present"));
}

TEST_F(LocalizationTest, EntriesFromBeforeTheLanguagesChangedAreWidenedWhenMerged) {
  // The extra table names more languages than the entries have; the merge then writes into the last of them.
  EXPECT_TRUE(Localization::LoadLanguageTable(*Table("key,EN\nhi,Hello"), false));
  // Now three languages are known while hi still has one text. Merging widens it to three, filling
  // the gaps with its first text: FR becomes "Hello", and DE, at index 2, is then overwritten with
  // "Hallo".
  EXPECT_TRUE(Localization::LoadCSV(*Table("key,EN,FR,DE\nhi,Hi,Salut,Hallo")));
  EXPECT_TRUE(Localization::LoadLanguageTable(*Table("key,DE\nhi,Hallo\nnew,Neu"), true));
  EXPECT_THAT(Localization::dictionary(), ElementsAre(testing::Pair("hi", ElementsAre("Hello", "Hello", "Hallo")),
                                                      testing::Pair("new", ElementsAre("", "", "Neu"))));

  // An entry with no texts has nothing to fill the gaps with, so they stay empty. The three known
  // languages outlast the new dictionary, which puts FR at index 1.
  Localization::SetDictionary(Localization::Dictionary{{"set", {}}});
  EXPECT_TRUE(Localization::LoadLanguageTable(*Table("key,FR\nset,Posé"), true));
  EXPECT_THAT(Localization::dictionary(), ElementsAre(testing::Pair("set", ElementsAre("", "Posé", ""))));
}

}  // namespace
}  // namespace shell
