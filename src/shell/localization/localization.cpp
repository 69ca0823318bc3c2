/*
 * Keeps the player's language and its texts in one shared slot and answers key and path lookups
 * from it. Two dictionaries live side by side: Get reads the one-language mDictionaryLite, while
 * SelectLanguage and PrintAllKey work on the multi-language mDictionary. The flag
 * localizationHasBeenSet ties the calls together: a text lookup that finds it down calls
 * LoadDictionary, which raises it only when a load function is set and otherwise leaves it for the
 * next word table.
 */
#include "shell/localization/localization.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/slots.h"
#include "shell/core/app_const.h"
#include "shell/localization/localization_state.h"

namespace shell {
namespace {

using engine::Preferences;

std::string StoredLanguage() { return Preferences::GetString(AppConst::SP_LOCALIZATION_ZONE, "EN"); }

}  // namespace

LocalizationState& CurrentLocalization() { return engine::Slot<LocalizationState>(); }

Localization::LoadFunction& Localization::loadFunction() { return CurrentLocalization().loadFunction; }
Localization::OnLocalizeNotification& Localization::onLocalize() { return CurrentLocalization().onLocalize; }
base::Callback<void()>& Localization::OnLanguageChanged() { return CurrentLocalization().OnLanguageChanged; }
bool& Localization::localizationHasBeenSet() { return CurrentLocalization().localizationHasBeenSet; }
std::shared_ptr<FontsDic>& Localization::fontsDic() { return CurrentLocalization().fontsDic; }
int32_t Localization::languageIndex() { return CurrentLocalization().mLanguageIndex; }

const Localization::Dictionary& Localization::dictionary() {
  LocalizationState& state = CurrentLocalization();
  if (!state.localizationHasBeenSet) LoadDictionary(StoredLanguage());
  return state.mDictionary;
}

void Localization::SetDictionary(std::optional<Dictionary> value) {
  LocalizationState& state = CurrentLocalization();
  state.localizationHasBeenSet = value.has_value();
  state.mDictionary = std::move(value).value_or(Dictionary());
}

const std::optional<std::vector<std::string>>& Localization::knownLanguages() {
  LocalizationState& state = CurrentLocalization();
  if (!state.localizationHasBeenSet) LoadDictionary(StoredLanguage());
  return state.mLanguages;
}

std::string Localization::language() {
  LocalizationState& state = CurrentLocalization();
  // An absent or empty language is read from the preference on demand. Its lower-case form is set
  // with it, so that GetPath builds folders for the same language.
  if (!state.mLanguage || state.mLanguage->empty()) {
    state.mLanguage = StoredLanguage();
    state.mCachedLowerLanguage = base::ToLower(*state.mLanguage);
  }
  return *state.mLanguage;
}

void Localization::SetLanguage(std::optional<std::string> value) {
  LocalizationState& state = CurrentLocalization();
  // The comparison is exact, so "en" after "EN" counts as a change.
  if (value == state.mLanguage) return;
  state.mLanguage = value;
  state.mCachedLowerLanguage = value ? std::optional(base::ToLower(*value)) : std::nullopt;
  if (!value || value->empty()) {
    // Both dictionaries are emptied but the set flag stays as it is. The next call of language()
    // gives "EN", because the stored key is gone.
    state.mDictionary.clear();
    state.mDictionaryLite.clear();
    Preferences::DeleteKey(AppConst::SP_LOCALIZATION_ZONE);
    return;
  }
  // LoadDictionary returns true only while the store is not set and has no load function. In any
  // other state, with no texts held, the change stops here: mLanguage is new, but the column index
  // and the preference are still the old ones.
  if (state.mDictionaryLite.empty() && !LoadDictionary(value)) return;
  SelectLanguage(*value);
}

bool Localization::LoadDictionary(const std::optional<std::string>& value) {
  LocalizationState& state = CurrentLocalization();
  engine::Log::Info(base::Format("@halvane LoadDictionary {0} {1}", value.value_or(""), state.localizationHasBeenSet));
  if (state.localizationHasBeenSet) return false;
  // Without a loader the next word table is awaited; a script that sets one fills the dictionary itself.
  if (!state.loadFunction) return true;
  state.localizationHasBeenSet = true;
  return false;
}

// Only the multi-language dictionary knows the languages, so a selection needs a script to have filled it; the texts
// of the one-language dictionary stay as they are until the next table.
bool Localization::SelectLanguage(const std::string& value) {
  LocalizationState& state = CurrentLocalization();
  // Reset before the checks, so a failed selection leaves -1 and not the former language's column.
  // With the languages EN, FR and DE, "DE" gives 2 and "de" gives -1.
  state.mLanguageIndex = -1;
  if (state.mDictionary.empty() || !state.mLanguages) return false;
  const std::vector<std::string>& languages = *state.mLanguages;
  const auto found = std::find(languages.begin(), languages.end(), value);
  if (found == languages.end()) return false;
  state.mLanguageIndex = static_cast<int32_t>(found - languages.begin());
  // Language, index and preference are all in place before the callbacks run, so listeners read
  // the new state.
  state.mLanguage = value;
  Preferences::SetString(AppConst::SP_LOCALIZATION_ZONE, value);
  state.onLocalize();
  state.OnLanguageChanged();
  return true;
}

bool Localization::Reload() {
  LocalizationState& state = CurrentLocalization();
  // Lowered first, because LoadDictionary returns false at once while the flag is up. With a load
  // function the flag is raised again and no listener is called. The texts already held stay in
  // both cases.
  state.localizationHasBeenSet = false;
  const bool loading = LoadDictionary(state.mLanguage);
  if (loading) state.onLocalize();
  return loading;
}

std::optional<std::string> Localization::Get(const std::optional<std::string>& key, bool /*warnIfMissing*/) {
  if (!key || key->empty()) return std::nullopt;
  LocalizationState& state = CurrentLocalization();
  if (!state.localizationHasBeenSet) LoadDictionary(StoredLanguage());
  if (const auto found = state.mDictionaryLite.find(*key); found != state.mDictionaryLite.end()) return found->second;
  engine::Log::Info("@halvane mDictionaryLite:  " + *key + " not found ");
  return std::string();
}

std::optional<std::string> Localization::GetPath(const std::optional<std::string>& path) {
  if (!path || path->empty()) return path;
  LocalizationState& state = CurrentLocalization();
  // LoadCSV can set mLanguage without this cache, so it is filled here when absent.
  if (!state.mCachedLowerLanguage) state.mCachedLowerLanguage = base::ToLower(language());
  const std::string& lower = *state.mCachedLowerLanguage;
  // The pattern holds both slashes: for "FR", "ui/lang_en/a.png" becomes "ui/lang_fr/a.png", but a
  // path that begins with "lang_en/" does not match there.
  const size_t found = path->find(LangEnPattern);
  if (lower == "en" || found == std::string::npos) return path;
  std::string localized = *path;
  localized.replace(found, std::string_view(LangEnPattern).size(), "/lang_" + lower + "/");
  return localized;
}

void Localization::ResetFontDic(std::shared_ptr<FontsDic> newFontsDic, std::shared_ptr<AssetRequest> newloader) {
  LocalizationState& state = CurrentLocalization();
  state.fontsDic = std::move(newFontsDic);
  state._loader = std::move(newloader);
}

void Localization::ReleaseFontDic() {
  LocalizationState& state = CurrentLocalization();
  // The field is emptied before Release runs, so calling this twice does not give the same request
  // back twice.
  if (state._loader) std::exchange(state._loader, nullptr)->Release();
  if (state.fontsDic && state.fontsDic->IsAlive()) state.fontsDic->Destroy();
  state.fontsDic = nullptr;
}

void Localization::PrintAllKey() {
  const Dictionary& dictionary = CurrentLocalization().mDictionary;
  if (dictionary.empty()) return;
  std::vector<std::string> keys;
  for (const auto& [key, texts] : dictionary) keys.push_back(key);
  engine::Log::Info(base::Format("Total Keys Count: {0}", keys.size()));
  engine::Log::Info(base::Join(keys, "\n"));
}

}  // namespace shell
