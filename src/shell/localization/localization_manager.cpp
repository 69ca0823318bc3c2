/*
 * Chooses the language once on a first run, loads its fonts and words in a launch routine, and
 * lets scripts add or remove further tables. The texts themselves are held by Localization, to
 * which the small methods forward. Startup has to come before anything reads the language, because
 * Localization keeps the value it first reads from the preference. Extra tables belong after
 * LoadLocalizationAsync, since reading the system table first empties the texts.
 */
#include "shell/localization/localization_manager.h"

#include "base/format.h"
#include "engine/content/text_asset.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_request.h"
#include "shell/assets/assets.h"
#include "shell/core/app_const.h"
#include "shell/localization/local_zone.h"
#include "shell/localization/localization.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

using engine::Log;
using engine::Preferences;

// Null stands both for a request without an asset and for an asset of another type.
std::shared_ptr<engine::TextAsset> TextOf(const AssetRequest& request) {
  return std::dynamic_pointer_cast<engine::TextAsset>(request.asset);
}

// Launch step 5 is the localization load; its points mark the start, the font set, the table and the end.
void ReportPoint(int point) {
  constexpr int32_t kLaunchEvent = 6;
  constexpr int32_t kLocalizationStep = 5;
  SplunkManager::Instance().SendSplunkLaunchRecord(kLaunchEvent, kLocalizationStep, "point=" + std::to_string(point));
}

}  // namespace

void LocalizationManager::Startup() {
  Manager::Startup();
  // SP_LOCALIZATION_TIPS is the first-run mark. It is written after the zone, so a run that ends
  // between the two writes chooses again next time. A device that reports 14 stores "FR".
  if (Preferences::GetInt(AppConst::SP_LOCALIZATION_TIPS, 0) != 0) return;
  Preferences::SetString(AppConst::SP_LOCALIZATION_ZONE, NameOf(ZoneForDeviceLanguage(GetSystemLanguage())));
  Preferences::SetInt(AppConst::SP_LOCALIZATION_TIPS, 1);
}

std::optional<std::string> LocalizationManager::GetString(const std::optional<std::string>& key) {
  return Localization::Get(key);
}

std::optional<std::string> LocalizationManager::GetPath(const std::optional<std::string>& path) {
  return Localization::GetPath(path);
}

void LocalizationManager::ChangeLocalZone(const std::optional<std::string>& zone) {
  Localization::SetLanguage(zone);
  localImagePool.clear();
}

std::string LocalizationManager::GetLocalZone() { return Localization::language(); }

int32_t LocalizationManager::GetSystemLanguage() {
  return static_cast<int32_t>(engine::Slot<engine::DeviceFacts>().language);
}

bool LocalizationManager::Reload() { return Localization::Reload(); }

engine::Routine LocalizationManager::LoadLocalizationAsync() {
  ReportPoint(1);
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  // The stored text as it is names the word table; only the font set's folder takes the zone's own spelling.
  const std::string language = GetLocalZone();
  // A stored "fr" therefore takes its fonts from I18N_FR but its words from fr.csv. A name that is
  // no zone skips the fonts as English does, and its word table is still tried.
  const std::optional<LocalZone> zone = ParseLocalZone(language);
  if (zone && *zone != LocalZone::EN) {
    const std::string path = base::Format("I18N/I18N_{0}/FontsDic.asset", NameOf(*zone));
    const std::shared_ptr<AssetRequest> fonts = bundles.LoadAssetAsync(path, &reflect::TypeOf<FontsDic>());
    co_await fonts;
    if (fonts->asset) {
      // The request goes along with the font set so that ReleaseFontDic can give it back later.
      Localization::ResetFontDic(std::dynamic_pointer_cast<FontsDic>(fonts->asset), fonts);
      Assets::RemoveUnusedAssets();
    } else {
      Log::Error("@halvane LoadLocalizationAsync: Failed to load FontsDic. " + path + ". Error: " + fonts->error);
    }
  }

  ReportPoint(2);

  // The table's request is kept: its asset stays loaded for the run.
  const std::string path = "I18N/Words_Sys/" + language + ".csv";
  const std::shared_ptr<AssetRequest> words = bundles.LoadAssetAsync(path, nullptr);
  co_await words;
  ReportPoint(3);
  if (words->asset) {
    // Without a load function, Reload lowers the set flag and LoadSysCSV raises it after the last
    // row, so code that waits on the flag does not go on with half a table.
    Localization::Reload();
    co_await Localization::LoadSysCSV(TextOf(*words));
  } else {
    Log::Error("@halvane LoadSysWords: loader.asset is null. " + path);
  }
  // Reached after a failed load too, so point 4 marks the end of the attempt and not a loaded
  // table.
  ReportPoint(4);
}

void LocalizationManager::LoadExtraCSVTable(const std::optional<std::string>& filePath) {
  if (!filePath || filePath->empty()) {
    Log::Error("@halvane LoadExtraCSVTable: filePath is null or empty.");
    return;
  }
  const std::shared_ptr<AssetRequest> request = AssetBundleManager::Instance().LoadAsset(*filePath, nullptr);
  if (!request) {
    Log::Error("@halvane LoadExtraCSVTable: loader is null. " + *filePath);
    return;
  }
  if (const std::shared_ptr<engine::TextAsset> table = TextOf(*request)) {
    // Merging keeps the column that the system table chose. If that table's header was the key and
    // then the current language, the index is 0 and cell 1 of each row is read.
    Localization::LoadCSV(*table, true, false);
  } else {
    Log::Error("@halvane LoadExtraCSVTable: loader.asset is null. " + *filePath + ". Error: " + request->error);
  }
  // LoadCSV has copied the texts by now. The request is given back even when it held no table.
  Assets::UnloadAsset(*request, *filePath);
}

void LocalizationManager::UnloadExtraCSVTable(const std::optional<std::string>& filePath) {
  if (!filePath || filePath->empty()) {
    Log::Error("@halvane UnloadExtraCSVTable: filePath is null or empty");
    return;
  }
  // The file is loaded again only to learn its keys. System texts that it had replaced do not come
  // back: Get gives the empty text for them until a table with those keys is read again.
  const std::shared_ptr<AssetRequest> request = AssetBundleManager::Instance().LoadAsset(*filePath, nullptr);
  if (!request) {
    Log::Error("@halvane UnloadExtraCSVTable: loader is null. " + *filePath);
    return;
  }
  if (const std::shared_ptr<engine::TextAsset> table = TextOf(*request)) {
    Localization::UnloadCSV(table.get());
  } else {
    Log::Warning("@halvane UnloadExtraCSVTable: loader.asset is null, cannot unload CSV. " + *filePath +
                 ". Error: " + request->error);
  }
  Assets::UnloadAsset(*request, *filePath);
}

engine::Routine LocalizationManager::LoadDevelopmentTable() {
  const std::shared_ptr<AssetRequest> request =
      AssetBundleManager::Instance().LoadAssetAsync("Localization/LocalizationSystem.csv", nullptr);
  co_await request;
  if (const std::shared_ptr<engine::TextAsset> table = TextOf(*request)) {
    // Reload comes first so that, without a load function, LoadCSV takes the language from the
    // preference again before this table's header picks the column.
    Localization::Reload();
    Localization::LoadCSV(*table, false);
  }
}

}  // namespace shell
