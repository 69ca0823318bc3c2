/*
 * Keeps the stored values in a map and mirrors them to one JSON file. The constructor reads the
 * file once; after that the getters look only at the map, and the setters change it and call
 * MarkChanged. Two flags steer the writing: _unsaved says that the file lags behind the map, and
 * _changedSinceAttempt that a try is due at the end of the frame. No lock guards any of this, so
 * callers must keep to one thread at a time.
 */
#include "engine/system/preferences.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "reflect/json.h"

namespace engine {

Preferences::Preferences() : _file(Player::Current().folders().data / "preferences.json") {
  std::error_code error;
  if (!std::filesystem::exists(_file, error)) return;
  try {
    Read(base::ReadFile(_file).value_or(""));
  } catch (const base::Error& damage) {
    // Read stores values as it goes, so a bad entry can leave earlier ones behind.
    _values.clear();
    const base::Path aside = base::Path(_file) += ".damaged";
    std::filesystem::rename(_file, aside, error);
    Log::Error(base::Format("The preferences are damaged ({0}); starting with defaults. The file is kept as {1}",
                            damage.what(), (error ? _file : aside).string()));
  }
}

void Preferences::Read(const std::string& text) {
  // The parser's own message quotes the text, and preferences may hold a login.
  if (!reflect::Json::accept(text)) throw base::Error("not JSON");
  const reflect::Json json = reflect::ParseJson(text);
  if (!json.is_object()) throw base::Error("not a JSON object");
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else if (const auto integer = base::ParseNumber<int>(value.dump())) {
      // Integers are tried first: 5 would also parse as a float, and GetInt would then not find
      // it.
      _values[key] = *integer;
    } else if (const auto number = base::ParseNumber<float>(value.dump())) {
      _values[key] = *number;
    } else {
      throw base::Error("\"" + key + "\" is neither a number nor a text");
    }
  }
}

template <class T>
const T* Preferences::Find(const std::string& key) {
  const auto& values = Slot<Preferences>()._values;
  const auto found = values.find(key);
  // The pointer leads into the map, so it holds only until the entry is changed or erased.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  // A float has 24 significant bits, so a whole number beyond 16777216 may come back rounded.
  if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : fallback;
}

void Preferences::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity, and Read rejects the whole file over one value that is neither a
  // number nor a text.
  if (!std::isfinite(value)) throw base::Error("only a finite number can be stored");
  Set(key, value);
}

void Preferences::Set(const std::string& key, Stored value) {
  Preferences& self = Slot<Preferences>();
  const auto [entry, added] = self._values.try_emplace(key);
  // try_emplace starts a new entry as the int 0. Without the test of `added`, a first SetInt(key,
  // 0) would look unchanged and would not be marked for saving.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  self.MarkChanged();
}

bool Preferences::HasKey(const std::string& key) { return Slot<Preferences>()._values.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
  Preferences& self = Slot<Preferences>();
  if (self._values.erase(key) > 0) self.MarkChanged();
}

void Preferences::DeleteAll() {
  Preferences& self = Slot<Preferences>();
  self._values.clear();
  self.MarkChanged();
}

void Preferences::Save() {
  Preferences& self = Slot<Preferences>();
  if (!self._unsaved) return;
  // Cleared before the attempt, while _unsaved is cleared only after success. If ReplaceFile
  // throws, SaveNewChanges stays quiet until the next change, but a pause or the end of the player
  // calls Save directly and tries again.
  self._changedSinceAttempt = false;
  reflect::Json json = reflect::Json::object();
  for (const auto& entry : self._values) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  Guarded([&] {
    base::ReplaceFile(self._file, reflect::JsonText(json, 2) + "\n");
    self._unsaved = false;
  });
}

void Preferences::SaveNewChanges() {
  if (_changedSinceAttempt) Save();
}

}  // namespace engine
