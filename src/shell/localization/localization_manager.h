// The front of the localization store for the launch, the update check and scripts. It picks the player's language on
// the very first run from the device's, loads the language's font set and system word table during the launch, loads
// and unloads extra word tables for scripts and changes the language in memory. It writes straight to the engine log.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "shell/core/singleton.h"

namespace shell {

class LocalizationManager final : public Singleton<LocalizationManager> {
 public:
  // Only on the first run: later runs keep the language that was stored, whatever the device says.
  void Startup() override;
  void Dispose() override {}

  std::optional<std::string> GetString(const std::optional<std::string>& key);
  std::optional<std::string> GetPath(const std::optional<std::string>& path);

  // In memory only: nothing is loaded for the new language until `LoadLocalizationAsync` runs again.
  void ChangeLocalZone(const std::optional<std::string>& zone);
  std::string GetLocalZone();

  // The device's language number.
  int32_t GetSystemLanguage();

  bool Reload();

  // The font set, unless the language is English, then the system word table, whose rows arrive 500 a frame. What
  // cannot be loaded is logged, and the routine goes on.
  engine::Routine LoadLocalizationAsync();

  // Adds the texts of a quoted word table in a bundle, merged into the columns of the system table.
  void LoadExtraCSVTable(const std::optional<std::string>& filePath);
  // Takes the keys of such a table out, even those that the system table has too.
  void UnloadExtraCSVTable(const std::optional<std::string>& filePath);

  // Only the editor has a development table.
  static void LoadLocalizationEditor() {}

  // Reads "Localization/LocalizationSystem.csv" in place of every table, for development. Not for scripts.
  engine::Routine LoadDevelopmentTable();

  // A set of images' ids, the keys. Changing the language empties it.
  std::map<int32_t, bool> localImagePool;
};

}  // namespace shell
