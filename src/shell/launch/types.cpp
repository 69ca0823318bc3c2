/*
 * Registers the launch components, the two update-check managers and their data records with the
 * reflection registry. DescribeLaunch is the entry point and calls DescribeUpdateCheck for the
 * check's own types. The quoted names are what the registry knows these members by, so renaming a
 * C++ member does not rename its described counterpart.
 */
#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/launch/asset_bundle_updater.h"
#include "shell/launch/game_launch.h"
#include "shell/launch/guide_theme_model.h"
#include "shell/launch/launch_variants.h"

namespace shell {
namespace {

void DescribeUpdateCheck(reflect::Registry& types) {
  DescribeManager<AssetBundleUpdater>(types, "AssetBundleUpdater",
                                      "Brings the content bundles up to date, then starts the Lua game.")
      .Constant("MAX_DOWNLOAD_NUM", AssetBundleUpdater::MAX_DOWNLOAD_NUM)
      .Constant("MAX_RETRY_TIME", AssetBundleUpdater::MAX_RETRY_TIME)
      .StaticField("DynamicServerUrl", &AssetBundleUpdater::DynamicServerUrl)
      .Doc("The asset-server base as the latest check found it.")
      .Field("_useVersionFix", &AssetBundleUpdater::_useVersionFix)
      .Doc("Fetch the bundle list only when the server's version of it has changed.")
      .Method("StartCheck", &AssetBundleUpdater::StartCheck, "relaunch")
      .Doc("The whole check, as a routine for the caller to run.");

  // StartCheck and DynamicServerUrl carry the same names as on AssetBundleUpdater, so a caller can
  // use either manager alike. The download limits and the version-fix switch are described for the
  // other one alone.
  DescribeManager<AssetBundleUpdaterRavoCheck>(types, "AssetBundleUpdaterRavoCheck",
                                               "Starts the Lua game on the packaged bundles alone.")
      .StaticField("DynamicServerUrl", &AssetBundleUpdaterRavoCheck::DynamicServerUrl)
      .Method("StartCheck", &AssetBundleUpdaterRavoCheck::StartCheck, "relaunch");

  // Scripts cannot reach it; the description names its object and lets it be made.
  types.HiddenComponent<AssetBundleUpdaterEditor>("AssetBundleUpdaterEditor");

  using ConfigItem = GuideThemeModel::ConfigItem;
  // The guide-theme configuration is read from JSON into this record and the model below it, so
  // the field names here have to agree with the keys in that file.
  types.Record<ConfigItem>("GuideThemeModel.ConfigItem")
      .Field("tid", &ConfigItem::tid)
      .Field("pattern", &ConfigItem::pattern)
      .Field("ab_list", &ConfigItem::ab_list);
  types.Record<GuideThemeModel>("GuideThemeModel").Field("config", &GuideThemeModel::config);
  types.Record<ResVersion>("ResVersion")
      .Field("date", &ResVersion::date)
      .Field("timestamp", &ResVersion::timestamp)
      .Field("platform", &ResVersion::platform)
      .Field("device", &ResVersion::device)
      .Field("user", &ResVersion::user);
}

}  // namespace

void DescribeLaunch(reflect::Registry& types) {
  // LAUNCH_TS goes through a getter and a setter instead of being bound as a field. A launch on 9
  // March at 14:05:07 UTC reads "0309_140507"; with no year in it, the text orders launches within
  // one year at most.
  types.Component<GameLaunch>("GameLaunch")
      .Doc("Starts the shell's managers a group a frame, shows the launch screen and runs the update check.")
      .StaticProperty("LAUNCH_TS", &GameLaunch::LAUNCH_TS, &GameLaunch::SetLAUNCH_TS)
      .Doc("When this launch began, in UTC, as \"MMdd_HHmmss\".");
  types.Component<Relaunch>("Relaunch").Doc("Runs the update check and the Lua start again, once, when added.");
  DescribeUpdateCheck(types);
}

}  // namespace shell
