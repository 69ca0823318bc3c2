// How the store takes in word tables: the system table a few hundred rows a frame, extra tables at once.
#include "base/scoped_value.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "shell/core/app_const.h"
#include "shell/localization/byte_reader.h"
#include "shell/localization/byte_reader_lite.h"
#include "shell/localization/localization.h"
#include "shell/localization/localization_state.h"

namespace shell {
namespace {

// Stored rows of the system table read in one frame.
constexpr int kRowsPerFrame = 500;

// The position of `name`, or nothing.
std::optional<int32_t> PositionOf(const std::vector<std::string>& names, const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const auto found = std::find(names.begin(), names.end(), *name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int32_t>(found - names.begin());
}

// The language columns of an extra table's header: its cells without the empty ones and without the first.
std::vector<std::string> LanguageColumns(BetterList<std::string>& header) {
  for (int32_t cell = header.size - 1; cell >= 0; --cell) {
    if (header[cell].empty()) header.RemoveAt(cell);
  }
  header.RemoveAt(0);
  return {header.begin(), header.end()};
}

}  // namespace

bool Localization::LoadCSV(const engine::TextAsset& asset, bool merge, bool /*notify*/) {
  if (!asset.bytes()) return false;
  ByteReader reader(asset);
  BetterList<std::string>* header = reader.ReadCSV();
  if (!header) {
    engine::Log::Error("Unable to parse the specified data as a CSV file");
    return false;
  }
  if (header->size < 2) return false;
  std::vector<std::string> languages = LanguageColumns(*header);

  LocalizationState& state = CurrentLocalization();
  if (!state.mLanguage || state.mLanguage->empty()) state.localizationHasBeenSet = false;
  const bool mergesIntoTaken = state.localizationHasBeenSet && merge && state.mLanguages && !state.mLanguages->empty();
  if (!mergesIntoTaken) {
    if (!state.localizationHasBeenSet) {
      // A header without a language column has no first language to fall back on.
      const std::string fallback = languages.empty() ? "EN" : languages.front();
      state.mLanguage = engine::Preferences::GetString(AppConst::SP_LOCALIZATION_ZONE, fallback);
      state.localizationHasBeenSet = true;
    }
    if (const auto position = PositionOf(languages, state.mLanguage)) state.mLanguageIndex = *position;
    state.mLanguages = std::move(languages);
  }

  // With no column known the key's own cell is taken, so that each key stands for itself.
  const size_t column = static_cast<size_t>(state.mLanguageIndex) + 1;
  for (BetterList<std::string>* row = reader.ReadCSV(); row && row->size > 0; row = reader.ReadCSV()) {
    const BetterList<std::string>& cells = *row;
    if (cells.size < 2 || cells[0].empty()) continue;
    const bool hasOwn = column < static_cast<size_t>(cells.size) && !cells.buffer[column].empty();
    const std::string& text = hasOwn ? cells.buffer[column] : cells[1];
    if (!text.empty()) state.mDictionaryLite.insert_or_assign(cells[0], text);
  }
  return true;
}

void Localization::UnloadCSV(const engine::TextAsset* asset) {
  LocalizationState& state = CurrentLocalization();
  if (!asset || !asset->bytes() || state.mDictionaryLite.empty()) return;
  ByteReader reader(*asset);
  const BetterList<std::string>* header = reader.ReadCSV();
  if (!header || header->size < 2) return;
  for (BetterList<std::string>* row = reader.ReadCSV(); row && row->size >= 2; row = reader.ReadCSV()) {
    if (!(*row)[0].empty()) state.mDictionaryLite.erase((*row)[0]);
  }
}

engine::Routine Localization::LoadSysCSV(std::shared_ptr<engine::TextAsset> asset, bool /*merge*/, bool /*notify*/) {
  if (!asset || !asset->bytes()) co_return;
  ByteReaderLite reader(*asset);
  LocalizationState& state = CurrentLocalization();
  state.mDictionaryLite.clear();
  co_await engine::NextFrame{};

  // The header names the key column first, so the language index is the position less one.
  const std::optional<std::string> header = reader.ReadLine(true);
  if (header) {
    state.mLanguages = base::Split(*header, ',');
    if (const auto position = PositionOf(*state.mLanguages, state.mLanguage)) state.mLanguageIndex = *position - 1;
  }

  int stored = 0;
  for (BetterList<std::string>* row = reader.ReadCSV(); row && row->size > 0; row = reader.ReadCSV()) {
    if (row->size < 2 || (*row)[0].empty()) continue;
    state.mDictionaryLite.insert_or_assign((*row)[0], base::ReplaceAll((*row)[1], "\\n", "\n"));
    if (++stored == kRowsPerFrame) {
      stored = 0;
      co_await engine::NextFrame{};
    }
  }
  // An empty table counts as read too, so that whoever waits for the texts goes on.
  state.localizationHasBeenSet = true;
}

bool Localization::LoadLanguageTable(const engine::TextAsset& asset, bool merge) {
  ByteReader reader(asset);
  BetterList<std::string>* header = reader.ReadCSV();
  if (!header || header->size < 2) return false;
  const std::vector<std::string> columns(header->begin() + 1, header->end());

  LocalizationState& state = CurrentLocalization();
  const bool merging = merge && state.mLanguages && !state.mLanguages->empty();
  if (!merging) {
    state.mDictionary.clear();
    state.mLanguages = columns;
    if (const auto position = PositionOf(columns, state.mLanguage)) state.mLanguageIndex = *position;
  }
  std::vector<std::string>& languages = *state.mLanguages;
  // Where each of this table's columns goes in the entries, widening them for a language that is new.
  std::vector<size_t> places;
  for (const std::string& column : columns) {
    const auto known = PositionOf(languages, column);
    places.push_back(known ? static_cast<size_t>(*known) : languages.size());
    if (known) continue;
    languages.push_back(column);
    for (auto& [key, texts] : state.mDictionary) texts.push_back(texts.empty() ? std::string() : texts.front());
  }

  for (BetterList<std::string>* row = reader.ReadCSV(); row && row->size > 0; row = reader.ReadCSV()) {
    if (row->size < 2 || (*row)[0].empty()) continue;
    const std::string& key = (*row)[0];
    const auto [entry, added] = state.mDictionary.try_emplace(key, languages.size());
    if (!added && !merging) engine::Log::Warning("Localization key '" + key + "' is already present");
    // An entry that came another way, from a dictionary set whole or from before the system table named other
    // languages, may be narrower than the languages; it is widened like the others.
    std::vector<std::string>& texts = entry->second;
    if (texts.size() < languages.size()) texts.resize(languages.size(), texts.empty() ? std::string() : texts[0]);
    for (size_t column = 0; column < places.size() && column + 1 < static_cast<size_t>(row->size); ++column) {
      texts[places[column]] = row->buffer[column + 1];
    }
  }

  if (!state.mMerging) {
    const base::ScopedValue notifying(state.mMerging, true);
    state.onLocalize();
  }
  return true;
}

}  // namespace shell
