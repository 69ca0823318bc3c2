// Small values that outlast a run, kept in preferences.json. A change is on disk by the end of its frame.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "base/files.h"

namespace engine {

class Preferences {
 public:
  // A damaged file is set aside, and the run starts with nothing stored.
  Preferences();

  // A value of another kind than the one asked for counts as absent, except that an integer will do for a float.
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});

  static void SetInt(const std::string& key, int value) { Set(key, value); }
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value) { Set(key, value); }

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes what is not yet on disk, now. A failure is logged.
  static void Save();

 private:
  friend class Player;
  using Stored = std::variant<int, float, std::string>;

  static void Set(const std::string& key, Stored value);
  template <class T>
  static const T* Find(const std::string& key);

  void Read(const std::string& text);
  void MarkChanged() { _unsaved = _changedSinceAttempt = true; }
  void SaveNewChanges();

  base::Path _file;
  std::map<std::string, Stored> _values;
  bool _unsaved = false;
  bool _changedSinceAttempt = false;  // A full disk is tried again at the next change, not in every frame.
};

}  // namespace engine
