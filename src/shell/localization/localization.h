// The localization store: the current language and its column in the word tables, the texts of that language by key,
// the rule that turns an asset path into the language's own, the language's fonts and the refresh notification. Its
// state lives in a slot of the running player. It writes straight to the engine log. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/content/text_asset.h"
#include "engine/scene/routine.h"
#include "shell/localization/fonts_dic.h"

namespace shell {

class AssetRequest;

class Localization {
 public:
  using LoadFunction = base::Callback<void(const std::string&)>;
  using OnLocalizeNotification = base::Callback<void()>;
  using Dictionary = std::map<std::string, std::vector<std::string>>;  // A key to one text per language.

  static constexpr const char* LangEnPattern = "/lang_en/";

  // Whether it is set matters, not what it does: it is never called.
  static LoadFunction& loadFunction();
  // Heard on `Reload` and on a language that is selected.
  static OnLocalizeNotification& onLocalize();
  // Heard after `onLocalize` when a language is selected.
  static base::Callback<void()>& OnLanguageChanged();
  // Once a word table has been taken in for the current language.
  static bool& localizationHasBeenSet();
  static std::shared_ptr<FontsDic>& fontsDic();

  // Only scripts fill this multi-language dictionary; lookups never read it. Null empties it and marks the store as
  // not set.
  static const Dictionary& dictionary();
  static void SetDictionary(std::optional<Dictionary> value);

  // The column names of the last header read. The key column is among them after a system table, and not after an
  // extra one.
  static const std::optional<std::vector<std::string>>& knownLanguages();

  // A `LocalZone` name, by default the stored "Language", else "EN".
  static std::string language();
  // Changes the language in memory. The empty text also forgets the stored one.
  static void SetLanguage(std::optional<std::string> value);

  // Of the current language among the language columns, from 0; -1 when unknown.
  static int32_t languageIndex();

  // Nothing for an empty key; the empty text, and a line in the log, for a key that no table has.
  static std::optional<std::string> Get(const std::optional<std::string>& key, bool warnIfMissing = true);

  // Puts the language's folder in place of the first "/lang_en/", unless the language is English.
  static std::optional<std::string> GetPath(const std::optional<std::string>& path);

  // Adds the texts of an extra word table to those of the current language; a later key wins. With `merge`, a table
  // taken in before keeps its column; without it, this table's header picks the column. False for a table without a
  // header of two cells. `notify` is ignored.
  static bool LoadCSV(const engine::TextAsset& asset, bool merge = false, bool notify = true);

  // Takes the keys of an extra word table out again.
  static void UnloadCSV(const engine::TextAsset* asset);

  // Replaces the texts with those of a system word table, 500 rows a frame after one empty frame; lookups meanwhile see
  // the rows read so far. The flags are ignored.
  static engine::Routine LoadSysCSV(std::shared_ptr<engine::TextAsset> asset, bool merge = false, bool notify = true);

  // Marks the store as not set and tells the listeners to refresh.
  static bool Reload();

  // What was held before is neither given back nor destroyed.
  static void ResetFontDic(std::shared_ptr<FontsDic> newFontsDic, std::shared_ptr<AssetRequest> newloader);
  // Gives back the font set's request and destroys the font set.
  static void ReleaseFontDic();

  static void PrintAllKey();

  // Reads a quoted table of one column per language into the multi-language dictionary. With `merge`, languages that
  // are new widen every entry, and a key that is there already keeps its texts in the other languages. Not for
  // scripts: the dictionary is theirs to fill.
  static bool LoadLanguageTable(const engine::TextAsset& asset, bool merge);

 private:
  // True when a table still has to be read for `value`.
  static bool LoadDictionary(const std::optional<std::string>& value);
  static bool SelectLanguage(const std::string& value);
};

}  // namespace shell
